/*
 * Offers two ways to begin and records which one was taken. Each button stores its choice and
 * accepts the dialog; closing it otherwise leaves the initial Quit, so the caller can go by
 * choice() alone once the dialog has ended.
 */
#include "gui/WelcomeDialog.h"

#include "gui/WindowLook.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

WelcomeDialog::WelcomeDialog(QWidget *parent) : QDialog(parent)
{
    giveProgramLook(this, QStringLiteral("WelcomeDialog"), tr("مرحبا بك"), 11);
    auto *title = new QLabel(tr("مرحبا بك في Talvoris"), this);
    QFont titleFont = font();
    titleFont.setPointSizeF(16);
    titleFont.setBold(true);
    title->setFont(titleFont);
    auto *text = new QLabel(tr("خطط الزيارات الصفية المتبادلة أسبوعا بأسبوع من جدول مدرستك.\n"
                               "ابدأ بمدرسة نموذجية لتتعرف على البرنامج، أو أعدّ مدرستك: "
                               "تختار ملف الجدول المدرسي (vbwintbl.mdb) ثم تضيف أسابيع الفصل "
                               "(استيراد ملف، أو توليدها، أو كتابتها)."),
                            this);
    text->setWordWrap(true);
    auto *sample = new QPushButton(tr("جرّب المدرسة النموذجية"), this);
    sample->setObjectName(QStringLiteral("WelcomeSample"));
    sample->setToolTip(tr("مدرسة تجريبية في مجلد مؤقت: بياناتك لا تُمس"));
    auto *own = new QPushButton(tr("أعدّ مدرستي"), this);
    own->setObjectName(QStringLiteral("WelcomeOwnSchool"));
    // Enter takes this choice unless the focus is on the other button.
    own->setDefault(true);
    for (QPushButton *button : {own, sample})
        button->setMinimumHeight(44);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(title);
    layout->addWidget(text);
    layout->addSpacing(12);
    layout->addWidget(own);
    layout->addWidget(sample);
    // The height is asked for only after the layout is filled, since it depends on the widgets in
    // it.
    resize(520, sizeHint().height());
    connect(sample, &QPushButton::clicked, this, [this] {
        // Stored before accept(), which ends the dialog and may let the caller read the choice.
        m_choice = Choice::Sample;
        accept();
    });
    connect(own, &QPushButton::clicked, this, [this] {
        m_choice = Choice::OwnSchool;
        accept();
    });
}
