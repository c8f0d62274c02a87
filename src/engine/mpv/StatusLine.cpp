/*
 * Draws the label's text cut down by fitted(), and paintEvent and the tool tip check both reach it
 * through shownText(). Both measure against the width from textRect(), so they always agree on
 * whether the text was cut.
 */
#include "StatusLine.h"

#include <QEvent>
#include <QFontMetrics>
#include <QHelpEvent>
#include <QPainter>
#include <QStyle>
#include <QTextBoundaryFinder>
#include <QToolTip>

StatusLine::StatusLine(QWidget* parent) : QLabel(parent) {
    setTextFormat(Qt::PlainText); // it shows file names, which may look like markup
    setMinimumWidth(0);
    setIndent(4);
}

// Walks the line-break points from the start and keeps the longest trimmed head that fits in width
// minus the ellipsis. For example, if only "Playing my" of "Playing my file" fits, the result is
// "Playing my…".
QString StatusLine::fitted(const QString& text, const QFontMetrics& metrics, int width) {
    if (metrics.horizontalAdvance(text) <= width) return text;
    const QString ellipsis(QChar(0x2026));
    const int room = width - metrics.horizontalAdvance(ellipsis);
    QTextBoundaryFinder breaks(QTextBoundaryFinder::Line, text);
    QString best;
    for (qsizetype at = breaks.toNextBoundary(); at > 0 && at < text.size();
         at = breaks.toNextBoundary()) {
        const QString head = text.left(at).trimmed();
        // Heads only grow with each break point, so the first one that is too wide ends the
        // search.
        if (metrics.horizontalAdvance(head) > room) break;
        best = head;
    }
    // A first word wider than the line itself can only be cut.
    return best.isEmpty() ? metrics.elidedText(text, Qt::ElideRight, width) : best + ellipsis;
}

QRect StatusLine::textRect() const {
    // QLabel's own indent: on the side the text starts from.
    const int in = std::max(indent(), 0);
    // In a right-to-left layout the text starts at the right edge, so the indent comes off the
    // right side.
    return layoutDirection() == Qt::RightToLeft ? contentsRect().adjusted(0, 0, -in, 0)
                                                : contentsRect().adjusted(in, 0, 0, 0);
}

QString StatusLine::shownText() const {
    return fitted(text(), fontMetrics(), textRect().width());
}

void StatusLine::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    style()->drawItemText(&painter, textRect(),
                          int(QStyle::visualAlignment(layoutDirection(), alignment())), palette(),
                          isEnabled(), shownText(), foregroundRole());
}

bool StatusLine::event(QEvent* event) {
    // The whole text becomes the tool tip only when the shown text was cut and no tool tip of the
    // widget's own, such as a notice's details, is set.
    if (event->type() == QEvent::ToolTip && toolTip().isEmpty() && shownText() != text()) {
        QToolTip::showText(static_cast<QHelpEvent*>(event)->globalPos(), text(), this);
        return true;
    }
    return QLabel::event(event);
}
