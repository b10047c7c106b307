/*
 * Builds a grid of radio buttons whose list position doubles as their id in the button group, so
 * reading, setting and signalling share one number. The group alone records what is checked; no
 * separate index is stored. Clicks and setItemIndex both report through the group's toggle signal,
 * except clearing the choice, which emits -1 itself.
 */
#include "controls/radio_group.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QRadioButton>

#include <algorithm>

namespace korva {

RadioGroup::RadioGroup(const QStringList& items, int columns, QWidget* parent)
    : QFrame(parent), group_(new QButtonGroup(this))
{
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(4, 0, 4, 0);
    grid->setHorizontalSpacing(12);
    grid->setVerticalSpacing(2);
    const int perRow = std::max(1, columns);
    for (int i = 0; i < items.size(); ++i) {
        auto* button = new QRadioButton(items.at(i), this);
        button->setObjectName(QStringLiteral("item%1").arg(i));
        group_->addButton(button, i);
        // With three columns, item 4 goes to row 1, column 1.
        grid->addWidget(button, i / perRow, i % perRow);
    }
    for (int c = 0; c < perRow; ++c)
        grid->setColumnStretch(c, 1);
    // Checked before the signal is connected, so construction emits nothing.
    if (!items.isEmpty())
        group_->button(0)->setChecked(true);
    connect(group_, &QButtonGroup::idToggled, this, [this](int id, bool checked) {
        // Moving the check toggles two buttons; the one being unchecked is ignored.
        if (checked)
            emit itemIndexChanged(id);
    });
}

int RadioGroup::itemIndex() const { return group_->checkedId(); }

void RadioGroup::setItemIndex(int index)
{
    if (QAbstractButton* button = group_->button(index)) {
        button->setChecked(true);
        return;
    }
    if (QAbstractButton* checked = group_->checkedButton()) {
        // An exclusive group will not let its checked button be unchecked.
        group_->setExclusive(false);
        checked->setChecked(false);
        group_->setExclusive(true);
        emit itemIndexChanged(-1);
    }
}

QRadioButton* RadioGroup::item(int index) const { return qobject_cast<QRadioButton*>(group_->button(index)); }

int RadioGroup::count() const { return static_cast<int>(group_->buttons().size()); }

} // namespace korva
