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
};

using Handler = std::function<Answer(QWidget* owner, const Request&)>;

// Shows a modal message box titled with the program's title and waits for the answer.
Answer show(QWidget* owner, const QString& text, Icon icon = Icon::Critical,
            Buttons buttons = Buttons::Ok);

// Replaces the real message box (tests); an empty handler restores it.
void setHandler(Handler handler);

} // namespace msgbox
