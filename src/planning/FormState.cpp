/*
 * Looks up control states without adding entries: an unknown name reads as a default ControlState.
 */
#include "planning/FormState.h"

const ControlState &FormState::at(const QString &name) const
{
    static const ControlState missing;
    const auto found = m_controls.constFind(name);
    return found == m_controls.constEnd() ? missing : found.value();
}

QVariant FormState::boundValue(const QString &name) const
{
    const ControlState &list = at(name);
    // The position counts only while its entry still matches the text. With two entries "A" valued
    // 1 and 2, position 1 gives 2; position -1 gives 1.
    const bool chosen = list.currentIndex >= 0 && list.currentIndex < list.items.size()
                        && list.items[list.currentIndex] == list.text;
    const qsizetype index = chosen ? list.currentIndex : list.items.indexOf(list.text);
    if (index < 0 || index >= list.values.size())
        return {};
    return list.values[index];
}
