#pragma once
// A message of a statement run, told to whoever runs it (the window shows
// it, korva_query prints it). The run knows nothing of dialogs.

#include <QString>

#include <functional>

namespace korva {

enum class NoticeKind { Information, Warning, Error };

// The field that takes the focus after the message.
enum class NoticeField { None, Empresa, TabelaPreco };

struct RunNotice {
    RunNotice(NoticeKind k, QString t, QString caption = {}, NoticeField f = NoticeField::None, bool stops = true)
        : kind(k), text(std::move(t)), title(std::move(caption)), focus(f), stopsRun(stops)
    {
    }

    NoticeKind kind;
    QString text;
    QString title;     // empty: the standard title of the kind
    NoticeField focus; // where the focus goes after the message
    bool stopsRun;     // false: a warning after which the run goes on
};

// What a run tells while it works: its messages, and each step before it
// starts ("Consultando vendas..."). Either may throw to end the run (a
// cancelled run ends with a silent abort thrown from `step`).
struct RunFeedback {
    std::function<void(const RunNotice&)> notice;
    std::function<void(const QString&)> step;
};

} // namespace korva
