#include "EngineSizing.h"

#include "engine/MediaEngine.h"
#include "platform/Twips.h"

#include <QSizeF>
#include <algorithm>
#include <cmath>

namespace engine_sizing {
namespace {

constexpr double kDesignWidthTwips = 4275;
constexpr double kDesignHeightTwips = 3810;
// Height of the picture strip of media without video: room for nothing but a black band,
// so the control bar does not sit right under the window's menu.
constexpr double kAudioPictureHeightTwips = 900;

} // namespace

bool isHighResolutionStill(const QString& codec, int streamId, int width) {
    // mpv numbers an MPEG program stream's streams by their start codes (0x1E2).
    return codec == QLatin1String("mpeg1video") && streamId == 0x1e2 && width == 704;
}

QSize designSize() {
    return twips::size(kDesignWidthTwips, kDesignHeightTwips);
}

QSize pictureArea(const Inputs& in) {
    const QSize design = designSize();
    if (!in.sized) return QSize(design.width(), std::max(0, design.height() - in.barsHeight));
    if (!in.video.isValid())
        return QSize(design.width(), twips::toPixels(kAudioPictureHeightTwips));
    // Full screen shows the picture elsewhere; the embedded one keeps its normal size.
    double scale = in.displaySize == MediaEngine::SizeHalf     ? 0.5
                   : in.displaySize == MediaEngine::SizeDouble ? 2.0
                                                               : 1.0;
    if (in.highResolutionStill) scale /= 2;
    const int border = 2 * in.border;
    QSizeF picture = QSizeF(in.video) * scale;
    if (!in.limit.isEmpty()) {
        const QSizeF room(std::max(1, in.limit.width() - border),
                          std::max(1, in.limit.height() - border - in.barsHeight));
        if (picture.width() > room.width() || picture.height() > room.height())
            picture.scale(room, Qt::KeepAspectRatio);
    }
    return QSize(static_cast<int>(std::lround(picture.width())) + border,
                 static_cast<int>(std::lround(picture.height())) + border);
}

QSize engineSize(const Inputs& in) {
    const QSize design = designSize();
    if (!in.sized) return design;
    const QSize picture = pictureArea(in);
    return QSize(std::max(picture.width(), design.width()), picture.height() + in.barsHeight);
}

QRect pictureRect(const Inputs& in, QSize size, int barsTop, bool autoSize) {
    QRect picture(0, 0, size.width(), std::max(0, barsTop));
    if (in.sized && autoSize) {
        const int pictureWidth = std::min(size.width(), pictureArea(in).width());
        picture = QRect((size.width() - pictureWidth) / 2, 0, pictureWidth, picture.height());
    }
    picture.adjust(in.border, in.border, -in.border, -in.border);
    return picture.isValid() ? picture : QRect();
}

} // namespace engine_sizing
