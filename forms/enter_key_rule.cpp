#include "forms/enter_key_rule.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QTableView>
#include <QTextEdit>

namespace korva {

EnterKeyRule::EnterKeyRule(QWidget* window, std::function<void()> moveNext)
    : QObject(window), window_(window), moveNext_(std::move(moveNext))
{
    qApp->installEventFilter(this);
}

bool EnterKeyRule::handleEnter(QWidget* focused)
{
    if (qobject_cast<QPlainTextEdit*>(focused) || qobject_cast<QTextEdit*>(focused))
        return false; // a new line in a memo
    if (auto* grid = qobject_cast<QAbstractItemView*>(focused)) {
        const QModelIndex current = grid->currentIndex();
        if (current.isValid() && grid->model()) {
            const int columns = grid->model()->columnCount(current.parent());
            const auto* table = qobject_cast<QTableView*>(grid);
            int next = current.column();
            for (int step = 0; step < columns; ++step) { // hidden columns are passed over
                next = next + 1 < columns ? next + 1 : 0;
                if (!table || !table->isColumnHidden(next))
                    break;
            }
            grid->setCurrentIndex(current.sibling(current.row(), next));
        }
        return false; // the key goes on to the grid
    }
    moveNext_();
    return true;
}

bool EnterKeyRule::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::KeyPress)
        return false;
    const auto* key = static_cast<QKeyEvent*>(event);
    if (key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter)
        return false;
    // Only the key as it reaches the focused control of this window; the
    // same event also passes its window and the application on the way.
    auto* widget = qobject_cast<QWidget*>(watched);
    if (!widget || widget != QApplication::focusWidget() || widget->window() != window_)
        return false;
    return handleEnter(widget);
}

} // namespace korva
