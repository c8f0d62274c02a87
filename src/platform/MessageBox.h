#pragma once

#include <QString>
#include <functional>

class QWidget;

// Every message the player shows goes through here, so tests can read and answer them.
namespace msgbox {

enum class Icon { None, Critical, Question, Information };
enum class Buttons { Ok, YesNo };
enum class Answer { Ok, Yes, No };

struct Request {
    QString title;
    QString text;
    Icon icon = Icon::Critical;
    Buttons buttons = Buttons::Ok;
    QString details; // the whole text when `text` had to be cut, and what more the caller gave
};

// The longest line a message shows. A longer one (a file name or an address from anywhere)
// is cut in its middle, and the whole text goes into the box's details: laying out a line
// of megabytes would hold up the window for minutes.
inline constexpr qsizetype kLongestLine = 300;

using Handler = std::function<Answer(QWidget* owner, const Request&)>;

// Shows a modal message box titled with the program's title and waits for the answer.
// `details`, if any, are there to be shown under the box's Show Details button.
Answer show(QWidget* owner, const QString& text, Icon icon = Icon::Critical,
            Buttons buttons = Buttons::Ok, const QString& details = {});

// Replaces the real message box (tests); an empty handler restores it.
void setHandler(Handler handler);

} // namespace msgbox
