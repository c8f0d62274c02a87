// Starts a program and prints the seconds until one of its windows first shows the bench
// clip: the first moment a window of the process holds at least 2000 pixels of the clip's
// magenta box, a colour no player's own interface uses. The program is then ended.
//   bench_first_picture TIMEOUT_SECONDS PROGRAM [ARG...]
// Windows are looked for through _NET_WM_PID, which Qt and mpv set, or else through the
// X server's record of the process that made the window (VLC's bare video window sets no
// _NET_WM_PID).
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XRes.h>
#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

constexpr long kMarkerPixels = 2000;

int ignoreErrors(Display*, XErrorEvent*) {
    return 0; // a window that went away or is off screen between two looks
}

long pidOf(Display* d, Window w, Atom pidAtom) {
    Atom type;
    int format;
    unsigned long count, after;
    unsigned char* data = nullptr;
    long pid = -1;
    if (XGetWindowProperty(d, w, pidAtom, 0, 1, False, XA_CARDINAL, &type, &format, &count, &after,
                           &data) == Success &&
        data && count == 1 && format == 32)
        pid = *reinterpret_cast<long*>(data);
    if (data) XFree(data);
    if (pid >= 0) return pid;
    // The process at the other end of the connection that made the window.
    XResClientIdSpec wanted{w, XRES_CLIENT_ID_PID_MASK};
    long n = 0;
    XResClientIdValue* ids = nullptr;
    if (XResQueryClientIds(d, 1, &wanted, &n, &ids) != Success) return -1;
    for (long i = 0; i < n && pid < 0; ++i)
        pid = XResGetClientPid(&ids[i]);
    XResClientIdsDestroy(n, ids);
    return pid;
}

// The viewable windows below the root (two levels: a window manager may reparent) that
// belong to the process.
std::vector<Window> windowsOf(Display* d, pid_t pid, Atom pidAtom) {
    std::vector<Window> found;
    std::vector<Window> level{DefaultRootWindow(d)};
    for (int depth = 0; depth < 2; ++depth) {
        std::vector<Window> next;
        for (Window parent : level) {
            Window root, up, *children = nullptr;
            unsigned int n = 0;
            if (!XQueryTree(d, parent, &root, &up, &children, &n)) continue;
            for (unsigned int i = 0; i < n; ++i) {
                XWindowAttributes a;
                if (!XGetWindowAttributes(d, children[i], &a) || a.map_state != IsViewable)
                    continue;
                if (pidOf(d, children[i], pidAtom) == pid) found.push_back(children[i]);
                next.push_back(children[i]);
            }
            if (children) XFree(children);
        }
        level = std::move(next);
    }
    return found;
}

// Only the part of the window on the screen is read: X refuses to read a window that
// reaches past the screen's edge, as a player window grown from a centred start may.
long markerPixels(Display* d, Window w) {
    XWindowAttributes a, root;
    if (!XGetWindowAttributes(d, w, &a) || !XGetWindowAttributes(d, a.root, &root)) return 0;
    int rootX = 0, rootY = 0;
    Window child;
    if (!XTranslateCoordinates(d, w, a.root, 0, 0, &rootX, &rootY, &child)) return 0;
    const int left = std::max(0, -rootX), top = std::max(0, -rootY);
    const int right = std::min(a.width, root.width - rootX);
    const int bottom = std::min(a.height, root.height - rootY);
    if (right <= left || bottom <= top) return 0;
    XImage* img = XGetImage(d, w, left, top, unsigned(right - left), unsigned(bottom - top),
                            AllPlanes, ZPixmap);
    if (!img) return 0;
    long count = 0;
    for (int y = 0; y < img->height; y += 2)
        for (int x = 0; x < img->width; x += 2) {
            const unsigned long p = XGetPixel(img, x, y);
            const unsigned r = (p & img->red_mask) >> 16, g = (p & img->green_mask) >> 8,
                           b = p & img->blue_mask;
            if (r > 180 && g < 90 && b > 180) ++count;
        }
    XDestroyImage(img);
    return count * 4; // every second pixel in both directions
}

} // namespace

int main(int argc, char* argv[]) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s TIMEOUT_SECONDS PROGRAM [ARG...]\n", argv[0]);
        return 2;
    }
    Display* d = XOpenDisplay(nullptr);
    if (!d) {
        std::fprintf(stderr, "no X display\n");
        return 2;
    }
    XSetErrorHandler(ignoreErrors);
    const Atom pidAtom = XInternAtom(d, "_NET_WM_PID", False);
    const double timeout = std::atof(argv[1]);

    const auto start = std::chrono::steady_clock::now();
    const pid_t child = fork();
    if (child == 0) {
        execvp(argv[2], argv + 2);
        _exit(127);
    }
    double seconds = -1;
    for (;;) {
        const std::chrono::duration<double> t = std::chrono::steady_clock::now() - start;
        if (t.count() > timeout || waitpid(child, nullptr, WNOHANG) == child) break;
        for (Window w : windowsOf(d, child, pidAtom))
            if (markerPixels(d, w) >= kMarkerPixels) seconds = t.count();
        if (seconds >= 0) break;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    kill(child, SIGTERM);
    waitpid(child, nullptr, 0);
    XCloseDisplay(d);
    if (seconds < 0) {
        std::fprintf(stderr, "no picture within %s s\n", argv[1]);
        return 1;
    }
    std::printf("%.3f\n", seconds);
    return 0;
}
