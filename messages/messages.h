#pragma once
// Every message the module shows goes through mensagem(), so that tests can
// read and answer messages instead of clicking dialogs away.

#include <QString>

#include <functional>

namespace korva {

enum class MessageKind { Information, Warning, Error, Confirmation };

enum MessageButton : int { MbOk = 1, MbYes = 2, MbNo = 4, MbCancel = 8 };

struct Message {
    MessageKind kind = MessageKind::Information;
    QString text;
    QString title; // empty: the standard title of the kind
    int buttons = MbOk;
};

// Shows the message and returns the button pressed (one of MessageButton).
int mensagem(MessageKind kind, const QString& text, const QString& title = {}, int buttons = MbOk);

// Replaces how messages are shown (tests record and answer them); returns the
// handler that was in place. An empty handler restores the dialog.
using MessageHandler = std::function<int(const Message&)>;
MessageHandler setMessageHandler(MessageHandler handler);

} // namespace korva
