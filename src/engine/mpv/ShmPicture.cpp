#include "ShmPicture.h"

#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QWindow>
#include <cstdlib>
#include <cstring>
#include <sys/ipc.h>
#include <sys/shm.h>
#include <utility>
#include <xcb/shm.h>
#include <xcb/xcb.h>

namespace {

xcb_connection_t* connection() {
    const auto* x11 =
        qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    return x11 ? x11->connection() : nullptr;
}

// Whether pixels of this visual are what libmpv writes: 32 bits, blue, green, red, pad in
// memory.
bool takesBgr0(xcb_connection_t* c, xcb_visualid_t visual) {
    const xcb_setup_t* setup = xcb_get_setup(c);
    if (setup->image_byte_order != XCB_IMAGE_ORDER_LSB_FIRST) return false;
    uint8_t depth = 0;
    for (auto s = xcb_setup_roots_iterator(setup); s.rem && !depth; xcb_screen_next(&s))
        for (auto d = xcb_screen_allowed_depths_iterator(s.data); d.rem && !depth;
             xcb_depth_next(&d))
            for (auto v = xcb_depth_visuals_iterator(d.data); v.rem; xcb_visualtype_next(&v))
                if (v.data->visual_id == visual) {
                    const xcb_visualtype_t& t = *v.data;
                    if (t._class == XCB_VISUAL_CLASS_TRUE_COLOR && t.red_mask == 0xff0000 &&
                        t.green_mask == 0xff00 && t.blue_mask == 0xff)
                        depth = d.data->depth;
                    break;
                }
    if (depth != 24) return false;
    const xcb_format_t* f = xcb_setup_pixmap_formats(setup);
    for (int i = 0; i < xcb_setup_pixmap_formats_length(setup); ++i)
        if (f[i].depth == depth) return f[i].bits_per_pixel == 32;
    return false;
}

xcb_visualid_t visualOf(xcb_connection_t* c, xcb_window_t window) {
    xcb_get_window_attributes_reply_t* a =
        xcb_get_window_attributes_reply(c, xcb_get_window_attributes(c, window), nullptr);
    const xcb_visualid_t visual = a ? a->visual : XCB_NONE;
    std::free(a);
    return visual;
}

// libswscale converts whole rows fast only into rows that start on such a boundary.
constexpr qsizetype kRowAlign = 64;

} // namespace

bool ShmPicture::available() {
    xcb_connection_t* c = connection();
    if (!c) return false;
    // A request of an extension the server lacks closes the whole connection, so its
    // presence is asked first (a remote display, or one started without MIT-SHM).
    const xcb_query_extension_reply_t* extension = xcb_get_extension_data(c, &xcb_shm_id);
    if (!extension || !extension->present) return false;
    xcb_shm_query_version_reply_t* shm =
        xcb_shm_query_version_reply(c, xcb_shm_query_version(c), nullptr);
    if (!shm) return false;
    std::free(shm);
    const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(c)).data;
    return screen && takesBgr0(c, screen->root_visual);
}

ShmPicture::ShmPicture(VideoView::Renderer renderer, QWidget* view)
    : QWidget(view), renderer_(std::move(renderer)) {
    // A window of its own, with neither its siblings nor the widgets around it made into
    // windows as well: the rest of the player keeps drawing and taking input as before.
    QCoreApplication::setAttribute(Qt::AA_DontCreateNativeWidgetSiblings);
    setAttribute(Qt::WA_DontCreateNativeAncestors);
    setAttribute(Qt::WA_NativeWindow);
    setAttribute(Qt::WA_PaintOnScreen);
    setAttribute(Qt::WA_NoSystemBackground);
    setAttribute(Qt::WA_OpaquePaintEvent);
    // The pointer goes through it to the view, in the toolkit and in the X server (see
    // event()).
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    setGeometry(view->rect());
    view->installEventFilter(this);
}

ShmPicture::~ShmPicture() {
    releaseSegment();
    if (gc_) xcb_free_gc(connection(), gc_);
}

void ShmPicture::setShowsPicture(bool on) {
    if (on == showsPicture_) return;
    showsPicture_ = on;
    if (!on) draw();
}

bool ShmPicture::event(QEvent* event) {
    if (event->type() == QEvent::WinIdChange && windowHandle())
        windowHandle()->setFlag(Qt::WindowTransparentForInput);
    return QWidget::event(event);
}

bool ShmPicture::eventFilter(QObject* watched, QEvent* event) {
    if (watched == parent() && event->type() == QEvent::Resize) setGeometry(parentWidget()->rect());
    return QWidget::eventFilter(watched, event);
}

void ShmPicture::paintEvent(QPaintEvent*) {
    // A grab paints into an image of its own instead of the screen.
    if (redirected(nullptr)) {
        paintCopy();
        return;
    }
    draw();
}

void ShmPicture::paintCopy() {
    QPainter p(this);
    const QSize size = (QSizeF(this->size()) * devicePixelRatioF()).toSize();
    QImage image(size, QImage::Format_RGB32);
    if (image.isNull()) return;
    if (!showsPicture_ || !renderer_ ||
        !renderer_(image.bits(), image.size(), image.bytesPerLine()))
        image.fill(Qt::black);
    else
        VideoView::makeOpaque(image.bits(), image.size(), image.bytesPerLine());
    image.setDevicePixelRatio(devicePixelRatioF());
    p.drawImage(rect(), image);
}

void ShmPicture::draw() {
    xcb_connection_t* c = connection();
    if (!c || !usable_ || !isVisible() || !testAttribute(Qt::WA_WState_Created)) return;
    const auto window = static_cast<xcb_window_t>(winId());
    if (!window) return;
    if (gcWindow_ != window) {
        if (!takesBgr0(c, visualOf(c, window))) {
            // Made with another visual than the screen's own: the view draws instead.
            usable_ = false;
            hide();
            return;
        }
        if (gc_) xcb_free_gc(c, gc_);
        gc_ = xcb_generate_id(c);
        const uint32_t noExposures = 0;
        xcb_create_gc(c, gc_, window, XCB_GC_GRAPHICS_EXPOSURES, &noExposures);
        gcWindow_ = window;
    }
    const QSize size = (QSizeF(this->size()) * devicePixelRatioF()).toSize();
    if (size.isEmpty()) return;
    if (!ensureSegment(size)) {
        // A server that cannot share this process's memory (one on another machine, say):
        // the view draws instead.
        usable_ = false;
        hide();
        return;
    }
    waitForServer();
    if (!showsPicture_ || !renderer_ || !renderer_(pixels_, size, stride_))
        std::memset(pixels_, 0, static_cast<size_t>(stride_) * static_cast<size_t>(size.height()));
    xcb_shm_put_image(c, window, gc_, static_cast<uint16_t>(stride_ / 4),
                      static_cast<uint16_t>(size.height()), 0, 0,
                      static_cast<uint16_t>(size.width()), static_cast<uint16_t>(size.height()), 0,
                      0, 24, XCB_IMAGE_FORMAT_Z_PIXMAP, 0, segment_, 0);
    // Answered once the server is past the picture: by the next frame the answer is in, and
    // waiting for it costs nothing.
    pendingSync_ = xcb_get_input_focus(c).sequence;
    xcb_flush(c);
    pending_ = true;
}

// The server reads the shared memory when it gets to the request: the memory is not written
// again before it has.
void ShmPicture::waitForServer() {
    if (!std::exchange(pending_, false)) return;
    std::free(xcb_get_input_focus_reply(connection(), xcb_get_input_focus_cookie_t{pendingSync_},
                                        nullptr));
}

bool ShmPicture::ensureSegment(QSize size) {
    if (pixels_ && size == size_) return true;
    releaseSegment();
    xcb_connection_t* c = connection();
    const qsizetype stride = (size.width() * 4 + kRowAlign - 1) / kRowAlign * kRowAlign;
    const auto bytes = static_cast<size_t>(stride) * static_cast<size_t>(size.height());
    const int id = shmget(IPC_PRIVATE, bytes, IPC_CREAT | 0600);
    if (id < 0) return false;
    void* memory = shmat(id, nullptr, 0);
    const uint32_t segment = xcb_generate_id(c);
    xcb_generic_error_t* error =
        memory == reinterpret_cast<void*>(-1)
            ? nullptr
            : xcb_request_check(c,
                                xcb_shm_attach_checked(c, segment, static_cast<uint32_t>(id), 0));
    // Marked for removal now: it goes when the server and this process have both let go.
    shmctl(id, IPC_RMID, nullptr);
    if (memory == reinterpret_cast<void*>(-1)) return false;
    if (error) {
        std::free(error);
        shmdt(memory);
        return false;
    }
    pixels_ = static_cast<unsigned char*>(memory);
    segment_ = segment;
    size_ = size;
    stride_ = stride;
    return true;
}

void ShmPicture::releaseSegment() {
    if (!pixels_) return;
    waitForServer();
    if (xcb_connection_t* c = connection()) xcb_shm_detach(c, segment_);
    shmdt(pixels_);
    pixels_ = nullptr;
    size_ = {};
}
