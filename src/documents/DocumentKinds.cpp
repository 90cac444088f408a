/*
 * Holds the table of document kinds and the small builders that bring timetables, booking lists
 * and visit forms to one signature. A caller picks a row through all() or named(), fills a Request
 * and calls the row's build, which returns a Built with the document, the error and, for lists and
 * forms, a shared count. Texts are only marked for translation in the table and are translated
 * when caption, noTeacher or progressLabel is called.
 */
#include "documents/DocumentKinds.h"

#include "data/TimetableDatabase.h"
#include "documents/BookingDocuments.h"
#include "documents/TimetableDocuments.h"
#include "documents/VisitForms.h"

#include <QCoreApplication>

namespace DocumentKinds {

namespace {

Built teachers(const Request &request)
{
    Built built;
    built.done = TimetableDocuments::teachers(request.lookups, request.timetableKey, built.document, request.progress,
                                              &built.error);
    return built;
}

// The call below reports neither progress nor an error, so done is set without a test.
Built teacher(const Request &request)
{
    Built built;
    built.document =
        TimetableDocuments::teacher(request.lookups, request.timetableKey, request.teacherCode, request.teacher);
    built.done = true;
    return built;
}

// The form is a template argument because Kind::build is a plain function pointer and cannot carry
// a value: each form gives a function of its own whose address fits the table.
template <TimetableDocuments::ClassForm form>
Built classes(const Request &request)
{
    Built built;
    built.done = TimetableDocuments::classes(request.lookups, request.timetableKey, form, built.document,
                                             request.progress, &built.error);
    return built;
}

using ListBuilder = Docx::Document (*)(const BookingDocuments::Selection &, QString *, int *);

// The list is a template argument for the same reason as the form of classes: each instance is a
// plain function that fits Kind::build.
template <ListBuilder list>
Built bookingList(const Request &request)
{
    Built built;
    // No list can have -1 bookings, so the value stands for a count not yet made. It lives on the
    // heap because the pages write to it after this function has returned.
    built.listed = std::make_shared<int>(-1);
    built.document = list({request.term, request.timetableKey, request.schoolName, request.teacher}, &built.error,
                          built.listed.get());
    // The pages count into it as they are made, whenever the document is
    // written: they keep it alive, whoever keeps a copy of the document.
    if (built.document.more)
        built.document.more = [listed = built.listed, more = std::move(built.document.more)](
                                  QVector<Docx::Block> &blocks, QString *error) { return more(blocks, error); };
    // The list functions return the document itself, so the error text is the only sign of
    // failure. It covers what went wrong up to here; a failure while the pages are made reaches
    // the writer through the error argument of more.
    built.done = built.error.isEmpty();
    return built;
}

// Success comes from VisitForms::build itself, unlike in bookingList, where it is read from the
// error text.
Built visitForms(const Request &request)
{
    Built built;
    built.listed = std::make_shared<int>(-1);
    built.done = VisitForms::build({request.term, request.week, request.timetableKey, request.schoolName, request.day},
                                   built.document, built.listed.get(), &built.error);
    return built;
}

// Must equal the context written in each QT_TRANSLATE_NOOP of the table: that macro leaves the
// text as it is, and a lookup under another context would show it untranslated.
const char *const Context = "DocumentKinds";

} // namespace

const QVector<Kind> &all()
{
    using TD = TimetableDocuments::ClassForm;
    // Made once, on the first call, and never changed, so pointers to its rows stay valid. Values
    // follow the field order of Kind. A row that needs a teacher has a noTeacher text and a
    // caption ending in a space, since his name follows it. The calendar row has a null build, so
    // callers must test calendar before calling it.
    static const QVector<Kind> kinds{
        {"teachers", QT_TRANSLATE_NOOP("DocumentKinds", "جداول المعلمين"), Teacher::None, nullptr,
         QT_TRANSLATE_NOOP("DocumentKinds", "جارٍ تصدير جداول المعلمين"), false, &TimetableDatabase::requiredTables,
         &teachers, false},
        {"teacher", QT_TRANSLATE_NOOP("DocumentKinds", "جدول المعلم "), Teacher::Timetable,
         QT_TRANSLATE_NOOP("DocumentKinds", "لم تختار اسم المعلم"), nullptr, false, &TimetableDatabase::requiredTables,
         &teacher, false},
        {"classes", QT_TRANSLATE_NOOP("DocumentKinds", "جداول الفصول"), Teacher::None, nullptr,
         QT_TRANSLATE_NOOP("DocumentKinds", "جارٍ تصدير جداول الفصول"), false, &TimetableDatabase::requiredTables,
         &classes<TD::FourToPage>, false},
        {"classes-4x1", QT_TRANSLATE_NOOP("DocumentKinds", "جداول الفصول نموذج 4×1"), Teacher::None, nullptr,
         QT_TRANSLATE_NOOP("DocumentKinds", "جارٍ تصدير جداول الفصول"), false, &TimetableDatabase::requiredTables,
         &classes<TD::FourCopies>, false},
        {"classes-landscape", QT_TRANSLATE_NOOP("DocumentKinds", "جداول الفصول صفحة لكل فصل"), Teacher::None, nullptr,
         QT_TRANSLATE_NOOP("DocumentKinds", "جارٍ تصدير جداول الفصول"), false, &TimetableDatabase::requiredTables,
         &classes<TD::OneToPage>, false},
        {"visits", QT_TRANSLATE_NOOP("DocumentKinds", "جدول الزيارات"), Teacher::None, nullptr, nullptr, false,
         &TimetableDatabase::bookingListTables, &bookingList<&BookingDocuments::visits>, false},
        {"visited-teacher", QT_TRANSLATE_NOOP("DocumentKinds", "زيارات المعلم المزار "), Teacher::Visited,
         QT_TRANSLATE_NOOP("DocumentKinds", "لم تختار اسم المعلم المزار"), nullptr, false,
         &TimetableDatabase::bookingListTables, &bookingList<&BookingDocuments::visitedTeacher>, false},
        {"visitor", QT_TRANSLATE_NOOP("DocumentKinds", "زيارات المعلم الزائر "), Teacher::Visitor,
         QT_TRANSLATE_NOOP("DocumentKinds", "لم تختار اسم المعلم الزائر"), nullptr, false,
         &TimetableDatabase::bookingListTables, &bookingList<&BookingDocuments::visitor>, false},
        {"strategies", QT_TRANSLATE_NOOP("DocumentKinds", "جدول الاستراتيجيات"), Teacher::None, nullptr, nullptr, false,
         &TimetableDatabase::bookingListTables, &bookingList<&BookingDocuments::strategies>, false},
        {"followups", QT_TRANSLATE_NOOP("DocumentKinds", "جدول المتابعة الإدارية"), Teacher::None, nullptr, nullptr,
         false, &TimetableDatabase::bookingListTables, &bookingList<&BookingDocuments::followUps>, false},
        {"calendar", QT_TRANSLATE_NOOP("DocumentKinds", "تقويم "), Teacher::Visited,
         QT_TRANSLATE_NOOP("DocumentKinds", "لم تختار اسم المعلم المزار"), nullptr, true,
         &TimetableDatabase::bookingListTables, nullptr, false},
        {"forms", QT_TRANSLATE_NOOP("DocumentKinds", "نماذج الزيارات"), Teacher::None, nullptr,
         QT_TRANSLATE_NOOP("DocumentKinds", "جارٍ تصدير نماذج الزيارات"), false, &TimetableDatabase::visitFormTables,
         &visitForms, true},
    };
    return kinds;
}

// The match is exact, case included: "visits" is found, "Visits" is not. The pointer leads into
// the static table and must not be deleted.
const Kind *named(const QString &name)
{
    for (const Kind &kind : all())
        if (name == QLatin1String(kind.name))
            return &kind;
    return nullptr;
}

// The names come in the order of the table's rows, so moving a row also moves its name here.
QStringList names()
{
    QStringList list;
    for (const Kind &kind : all())
        list << QString::fromLatin1(kind.name);
    return list;
}

QString caption(const Kind &kind)
{
    // Translated at each call and not stored in the table, so a translator installed after the
    // table was made still takes effect. There is no null test here: every row must have a
    // caption.
    return QCoreApplication::translate(Context, kind.caption);
}

QString noTeacher(const Kind &kind)
{
    // Null in the row gives an empty string, which marks a kind that needs no teacher.
    return kind.noTeacher ? QCoreApplication::translate(Context, kind.noTeacher) : QString();
}

QString progressLabel(const Kind &kind)
{
    // Tested first because rows without a progress display hold null here; they give an empty
    // string.
    return kind.progressLabel ? QCoreApplication::translate(Context, kind.progressLabel) : QString();
}

} // namespace DocumentKinds
