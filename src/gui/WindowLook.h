#pragma once

#include <QFont>
#include <QString>
#include <QWidget>

// A window of the program's own: its name for tools, its title, right to
// left, in the Arabic face the main window uses.
inline void giveProgramLook(QWidget *window, const QString &objectName, const QString &title, double points = 10)
{
    window->setObjectName(objectName);
    window->setWindowTitle(title);
    window->setLayoutDirection(Qt::RightToLeft);
    QFont font(QStringLiteral("Noto Sans Arabic"));
    font.setPointSizeF(points);
    window->setFont(font);
}
