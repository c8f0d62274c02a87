/*
 * show() builds a Request from the title, the line-elided text, the icon, the buttons and the
 * details. It hands that Request to the handler given to setHandler(), or, when no handler is set,
 * to showReal(). showReal() maps the Request onto a QMessageBox and runs it modally.
 */
#include "MessageBox.h"

#include "Text.h"

#include <QApplication>
#include <QMessageBox>

namespace msgbox {
namespace {

Handler& customHandler() {
    static Handler handler;
    return handler;
}

Answer showReal(QWidget* owner, const Request& r) {
    QMessageBox box(owner);
    box.setWindowTitle(r.title);
    // Plain text always: the texts carry file names, which may look like markup.
    box.setTextFormat(Qt::PlainText);
    box.setText(r.text);
    if (!r.details.isEmpty()) box.setDetailedText(r.details);
    switch (r.icon) {
    case Icon::None:
        box.setIcon(QMessageBox::NoIcon);
        break;
    case Icon::Critical:
        box.setIcon(QMessageBox::Critical);
        break;
    case Icon::Question:
        box.setIcon(QMessageBox::Question);
        break;
    case Icon::Information:
        box.setIcon(QMessageBox::Information);
        break;
    }
    if (r.buttons == Buttons::YesNo) {
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
        box.setDefaultButton(QMessageBox::Yes);
        // Any result other than Yes gives No.
        return box.exec() == QMessageBox::Yes ? Answer::Yes : Answer::No;
    }
    box.setStandardButtons(QMessageBox::Ok);
    box.exec();
    return Answer::Ok;
}

} // namespace

Answer show(QWidget* owner, const QString& text, Icon icon, Buttons buttons,
            const QString& details) {
    Request r{QApplication::applicationDisplayName(),
              text::elideLines(text, kLongestLine),
              icon,
              buttons,
              {}};
    // When eliding changed the text, the uncut text becomes the details, and the caller's own
    // details follow after a blank line.
    if (r.text != text) r.details = text;
    if (!details.isEmpty())
        r.details = r.details.isEmpty() ? details : r.details + QStringLiteral("\n\n") + details;
    // An empty display name falls back to the application's name.
    if (r.title.isEmpty()) r.title = QApplication::applicationName();
    if (customHandler()) return customHandler()(owner, r);
    return showReal(owner, r);
}

void setHandler(Handler handler) {
    customHandler() = std::move(handler);
}

} // namespace msgbox
