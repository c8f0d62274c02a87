#include "TrackMenus.h"

#include "core/PlayerState.h"
#include "platform/MessageBox.h"
#include "platform/Steps.h"

#include <QActionGroup>
#include <QFileDialog>
#include <QFileInfo>
#include <QLocale>
#include <algorithm>

namespace {

const QString kAudio = QStringLiteral("audio");
const QString kSub = QStringLiteral("sub");

// Files tag languages by ISO 639 code ("eng", "ger", "de"); an unknown code is shown as is.
QString languageName(const QString& code) {
    if (code.isEmpty() || code == QLatin1String("und")) return {};
    const QLocale::Language language = QLocale::codeToLanguage(code);
    if (language == QLocale::AnyLanguage || language == QLocale::C) return code;
    return QLocale::languageToString(language);
}

// The same tracks in the same order, whichever is chosen.
bool sameTracks(const QList<MediaTrack>& a, const QList<MediaTrack>& b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](MediaTrack x, MediaTrack y) {
        x.selected = y.selected = false;
        return x == y;
    });
}

} // namespace

TrackMenus::TrackMenus(QWidget* window, MediaEngine& engine, MainMenu& menu,
                       const ProgramValues& values)
    : window_(window), engine_(engine), menu_(menu), values_(values),
      audioGroup_(new QActionGroup(window)), subGroup_(new QActionGroup(window)) {
    // A loaded subtitle file that turned out unreadable; told after the engine's event, as a
    // message box would run inside it.
    QObject::connect(
        &engine, &MediaEngine::subtitleFileFailed, window,
        [this](const QString& message) { msgbox::show(window_, message); }, Qt::QueuedConnection);
}

QString TrackMenus::caption(const MediaTrack& track) {
    const QString language = languageName(track.language);
    QString text;
    if (!language.isEmpty() && !track.title.isEmpty())
        text = QStringLiteral("%1 (%2)").arg(language, track.title);
    else if (!language.isEmpty() || !track.title.isEmpty())
        text = language + track.title;
    else
        text = tr("Track %1").arg(track.id);
    // An ampersand in a title is shown, not read as an access key.
    return text.replace(QLatin1Char('&'), QStringLiteral("&&"));
}

void TrackMenus::refresh() {
    // Off is one of the choices, ticked alone like a track (the menus exist by now).
    subGroup_->addAction(menu_.mnuSubOff);
    Steps steps;
    const bool loaded =
        steps.value([&] { return engine_.readyState(); }, 0) == MediaEngine::ReadyComplete;
    const QList<MediaTrack> tracks =
        loaded ? steps.value([&] { return engine_.tracks(); }, QList<MediaTrack>())
               : QList<MediaTrack>();
    if (!sameTracks(tracks, shown_)) rebuild(tracks);
    bool subtitleOn = false;
    for (qsizetype i = 0; i < tracks.size(); ++i) {
        items_[i]->setChecked(tracks[i].selected);
        subtitleOn = subtitleOn || (tracks[i].kind == kSub && tracks[i].selected);
    }
    shown_ = tracks;
    menu_.mnuSubOff->setChecked(!subtitleOn);
    const bool hasAudio = std::any_of(tracks.begin(), tracks.end(),
                                      [](const MediaTrack& t) { return t.kind == kAudio; });
    menu_.mnuAudio->menuAction()->setEnabled(hasAudio);
    menu_.mnuSubtitles->menuAction()->setEnabled(loaded);
}

void TrackMenus::rebuild(const QList<MediaTrack>& tracks) {
    // The item chosen may be the one being replaced: it goes once its signal has returned.
    for (QAction* a : std::as_const(items_)) {
        a->setActionGroup(nullptr);
        menu_.mnuAudio->removeAction(a);
        menu_.mnuSubtitles->removeAction(a);
        a->deleteLater();
    }
    items_.clear();
    for (const MediaTrack& t : tracks) {
        const bool sub = t.kind == kSub;
        auto* a = new QAction(caption(t), sub ? subGroup_ : audioGroup_);
        a->setCheckable(true);
        if (sub)
            menu_.mnuSubtitles->insertAction(menu_.mnuD13, a);
        else
            menu_.mnuAudio->addAction(a);
        QObject::connect(a, &QAction::triggered, window_,
                         [this, kind = t.kind, id = t.id] { choose(kind, id); });
        items_.append(a);
    }
}

void TrackMenus::choose(const QString& kind, int id) {
    Steps steps;
    if (!steps.run([&] { engine_.selectTrack(kind, id); }))
        msgbox::show(window_, steps.lastError());
    // The check marks follow the engine, whichever way the choice went.
    refresh();
}

void TrackMenus::LoadSubtitleFile() {
    QFileDialog dialog(window_, tr("Load Subtitle File"));
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setOption(QFileDialog::ReadOnly);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setNameFilters({tr("Subtitles (*.srt *.ass *.ssa *.vtt *.sub)"), tr("All files (*)")});
    // Where the last media file was chosen, else beside the media playing.
    QString folder = values_.LastFolder;
    if (folder.isEmpty())
        folder = QFileInfo(Steps().value([&] { return engine_.fileName(); }, QString())).path();
    if (!folder.isEmpty()) dialog.setDirectory(folder);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return;
    const QString chosen = dialog.selectedFiles().constFirst();
    Steps steps;
    if (!steps.run([&] { engine_.addSubtitleFile(chosen); }))
        msgbox::show(window_, steps.lastError());
    refresh();
}
