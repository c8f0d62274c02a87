#pragma once

#include <QLabel>

class QFontMetrics;

// The line under the picture that tells the play state, errors and notices. A text wider
// than the line is shown up to the last place a line may break (between words, or between
// any two characters of Chinese) that leaves room for "…", never cut inside a word; the
// whole text is its tool tip then, unless a notice's details are.
class StatusLine final : public QLabel {
    Q_OBJECT
public:
    explicit StatusLine(QWidget* parent = nullptr);

    // `text` as it fits into `width` pixels of `metrics`'s font.
    static QString fitted(const QString& text, const QFontMetrics& metrics, int width);
    // The text as it shows at the line's present width.
    QString shownText() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    bool event(QEvent* event) override;

private:
    QRect textRect() const;
};
