<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar" sourcelanguage="ar">
<context>
    <name>AccessReader</name>
    <message>
        <location filename="../src/data/AccessReader.cpp" line="109"/>
        <source>الملف غير موجود: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/data/AccessReader.cpp" line="113"/>
        <source>الملف فارغ وليس قاعدة بيانات: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/data/AccessReader.cpp" line="120"/>
        <source>تعذر تشغيل قارئ قواعد البيانات: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/data/AccessReader.cpp" line="135"/>
        <source>استغرقت قراءة الملف وقتا طويلا، وقد يكون تالفا: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/data/AccessReader.cpp" line="141"/>
        <source>الملف تالف أو ليس قاعدة بيانات Access: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/data/AccessReader.cpp" line="148"/>
        <source>الملف ليس قاعدة بيانات Access صالحة: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/data/AccessReader.cpp" line="152"/>
        <source>قاعدة البيانات لا تحتوي على الجدول %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/data/AccessReader.cpp" line="156"/>
        <source>تعذرت كتابة نسخة مؤقتة من قاعدة البيانات</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/data/AccessReader.cpp" line="159"/>
        <location filename="../src/data/AccessReader.cpp" line="172"/>
        <source>تعذرت قراءة الملف، وقد يكون تالفا: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>BookingCommands</name>
    <message>
        <location filename="../src/planning/BookingCommands.cpp" line="70"/>
        <source>تعذر حفظ التغيير في قاعدة بيانات الزيارات، ولم يتغير شيء.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/planning/BookingCommands.cpp" line="132"/>
        <source>سوف يقوم البرنامج بحذف هذه <byte value="xd"/>
الزيـارة هل أنت متأكد من ذلك</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/planning/BookingCommands.cpp" line="138"/>
        <source>سوف يقوم البرنامج بحذف جميع <byte value="xd"/>
الزيـارات هل أنت متأكد من ذلك</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/planning/BookingCommands.cpp" line="168"/>
        <source>سوف يقوم البرنامج بحذف هذه <byte value="xd"/>
الاسترتيجية هل أنت متأكد من ذلك</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/planning/BookingCommands.cpp" line="185"/>
        <source>تعذر التحقق من متابعات الإداري في هذه الحصة.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/planning/BookingCommands.cpp" line="196"/>
        <source> ( </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/planning/BookingCommands.cpp" line="196"/>
        <source> ) مشغول فى هذه الحصة فى زيارة </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/planning/BookingCommands.cpp" line="197"/>
        <source> ( الاستاذ/ </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/planning/BookingCommands.cpp" line="199"/>
        <source> ) انصحك بتغير الاسبوع</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/planning/BookingCommands.cpp" line="221"/>
        <source>سوف يقوم البرنامج بحذف هذه <byte value="xd"/>
المتابعة الادارية هل أنت متأكد من ذلك</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>BookingDocuments</name>
    <message>
        <location filename="../src/documents/BookingDocuments.cpp" line="66"/>
        <source> مدرسة </source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CellSelection</name>
    <message>
        <location filename="../src/planning/CellSelection.cpp" line="80"/>
        <source>تعذرت قراءة حجوزات هذه الحصة من قاعدة البيانات.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/planning/CellSelection.cpp" line="99"/>
        <source>تعذرت قراءة حجز هذه الحصة من قاعدة البيانات.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/planning/CellSelection.cpp" line="132"/>
        <source>تعذر التحقق من ارتباطات الزائر %1 في هذه الحصة.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/planning/CellSelection.cpp" line="141"/>
        <source> ( الاستاذ/ </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/planning/CellSelection.cpp" line="141"/>
        <source> ) مشغول فى هذه الحصة فى زيارة</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/planning/CellSelection.cpp" line="142"/>
        <source> ) انصحك بتغير الاسبوع</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DesktopDocumentSink</name>
    <message>
        <location filename="../src/gui/DesktopDocumentSink.cpp" line="43"/>
        <source>تعذر إنشاء مجلد المستندات: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/gui/DesktopDocumentSink.cpp" line="49"/>
        <source><byte value="xd"/>
لم يُحفظ المستند.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/gui/DesktopDocumentSink.cpp" line="54"/>
        <source>حُفظ المستند في:<byte value="xd"/>
%1<byte value="xd"/>
ولم يُعثر على برنامج لفتحه.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/gui/DesktopDocumentSink.cpp" line="60"/>
        <source>إلغاء</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Documents</name>
    <message>
        <location filename="../src/documents/BookingDocuments.cpp" line="28"/>
        <location filename="../src/documents/BookingDocuments.cpp" line="32"/>
        <source>جـــدول الزيـــارات المتبــادلة</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/documents/BookingDocuments.cpp" line="30"/>
        <source>المعلم المزار</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/documents/BookingDocuments.cpp" line="30"/>
        <source>المعلمون الزائرون</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/documents/BookingDocuments.cpp" line="30"/>
        <location filename="../src/documents/BookingDocuments.cpp" line="34"/>
        <source>التوقيع</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/documents/BookingDocuments.cpp" line="30"/>
        <location filename="../src/documents/BookingDocuments.cpp" line="34"/>
        <location filename="../src/documents/BookingDocuments.cpp" line="38"/>
        <location filename="../src/documents/BookingDocuments.cpp" line="42"/>
        <source>المادة</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/documents/BookingDocuments.cpp" line="30"/>
        <location filename="../src/documents/BookingDocuments.cpp" line="34"/>
        <location filename="../src/documents/BookingDocuments.cpp" line="38"/>
        <location filename="../src/documents/BookingDocuments.cpp" line="42"/>
        <source>الحصة</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/documents/BookingDocuments.cpp" line="30"/>
        <location filename="../src/documents/BookingDocuments.cpp" line="34"/>
        <location filename="../src/documents/BookingDocuments.cpp" line="38"/>
        <location filename="../src/documents/BookingDocuments.cpp" line="42"/>
        <source>الصف</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/documents/BookingDocuments.cpp" line="30"/>
        <location filename="../src/documents/BookingDocuments.cpp" line="34"/>
        <location filename="../src/documents/BookingDocuments.cpp" line="39"/>
        <location filename="../src/documents/BookingDocuments.cpp" line="42"/>
        <source>اليوم والتاريخ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/documents/BookingDocuments.cpp" line="31"/>
        <source>الإداري المشاهد</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/documents/BookingDocuments.cpp" line="31"/>
        <location filename="../src/documents/BookingDocuments.cpp" line="35"/>
        <location filename="../src/documents/BookingDocuments.cpp" line="39"/>
        <location filename="../src/documents/BookingDocuments.cpp" line="43"/>
        <source>ملاحظات</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/documents/BookingDocuments.cpp" line="34"/>
        <source>المعلم الزائر</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/documents/BookingDocuments.cpp" line="34"/>
        <source>المعلم المزار </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/documents/BookingDocuments.cpp" line="36"/>
        <source>جـــدول الاستراتيجيات</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/documents/BookingDocuments.cpp" line="38"/>
        <location filename="../src/documents/BookingDocuments.cpp" line="42"/>
        <source>اسم المعلم</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/documents/BookingDocuments.cpp" line="38"/>
        <location filename="../src/documents/BookingDocuments.cpp" line="42"/>
        <source>موضوع الدرس</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/documents/BookingDocuments.cpp" line="38"/>
        <source>نوع الاسترتيجية</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/documents/BookingDocuments.cpp" line="39"/>
        <location filename="../src/documents/BookingDocuments.cpp" line="43"/>
        <source>الإداري المتابع</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/documents/BookingDocuments.cpp" line="40"/>
        <source>جدول زيارات الادارين للمعلمين</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/documents/TimetableDocuments.cpp" line="17"/>
        <source>السبت</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/documents/TimetableDocuments.cpp" line="17"/>
        <source>الأحد</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/documents/TimetableDocuments.cpp" line="17"/>
        <source>الاثنين</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/documents/TimetableDocuments.cpp" line="17"/>
        <source>الثلاثاء</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/documents/TimetableDocuments.cpp" line="17"/>
        <source>الأربعاء</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/documents/TimetableDocuments.cpp" line="19"/>
        <location filename="../src/documents/TimetableDocuments.cpp" line="21"/>
        <source>الأيام</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/documents/TimetableDocuments.cpp" line="19"/>
        <location filename="../src/documents/TimetableDocuments.cpp" line="21"/>
        <source>الحصة الأولي</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/documents/TimetableDocuments.cpp" line="19"/>
        <source>الحصة  الثانية</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/documents/TimetableDocuments.cpp" line="19"/>
        <source>الحصة  الثالثة</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/documents/TimetableDocuments.cpp" line="19"/>
        <location filename="../src/documents/TimetableDocuments.cpp" line="21"/>
        <source>الحصة الرابعة</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/documents/TimetableDocuments.cpp" line="20"/>
        <location filename="../src/documents/TimetableDocuments.cpp" line="22"/>
        <source>الحصة الخامسة</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/documents/TimetableDocuments.cpp" line="20"/>
        <location filename="../src/documents/TimetableDocuments.cpp" line="22"/>
        <source>الحصة السادسة</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/documents/TimetableDocuments.cpp" line="20"/>
        <location filename="../src/documents/TimetableDocuments.cpp" line="22"/>
        <source>الحصة السابعة</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/documents/TimetableDocuments.cpp" line="20"/>
        <location filename="../src/documents/TimetableDocuments.cpp" line="22"/>
        <source>الحصة الثامنة</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/documents/TimetableDocuments.cpp" line="21"/>
        <source>الحصة الثانية</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/documents/TimetableDocuments.cpp" line="21"/>
        <source>الحصة الثالثة</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DocxWriter</name>
    <message>
        <location filename="../src/documents/DocxWriter.cpp" line="365"/>
        <source>تعذر تكوين المستند</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/documents/DocxWriter.cpp" line="369"/>
        <source>تعذرت كتابة المستند: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/documents/DocxWriter.cpp" line="379"/>
        <source>تعذر إنشاء الملف %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/documents/DocxWriter.cpp" line="387"/>
        <source>تعذر حفظ الملف %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ExportCommandLine</name>
    <message>
        <location filename="../src/cli/ExportCommandLine.cpp" line="70"/>
        <source>نوع المستند غير معروف: %1 (المتاح: %2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/cli/ExportCommandLine.cpp" line="72"/>
        <source>حدد ملف المستند بالخيار --output</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/cli/ExportCommandLine.cpp" line="80"/>
        <source>لم يُحدَّد مكان قاعدة بيانات المدرسة (vbwintbl.mdb)، أو لم يعد الملف موجودا</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/cli/ExportCommandLine.cpp" line="88"/>
        <source>لا يوجد في المدرسة جدول بالرقم %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/cli/ExportCommandLine.cpp" line="93"/>
        <source>حدد اسم المعلم بالخيار --teacher</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/cli/ExportCommandLine.cpp" line="95"/>
        <location filename="../src/cli/ExportCommandLine.cpp" line="112"/>
        <source>لا يوجد معلم بالاسم: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ExportCommands</name>
    <message>
        <location filename="../src/documents/ExportCommands.cpp" line="25"/>
        <source>جاري تصدير جداول المعلمين</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/documents/ExportCommands.cpp" line="28"/>
        <source>جداول المعلمين</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/documents/ExportCommands.cpp" line="35"/>
        <source>لم تختار اسم المعلم</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/documents/ExportCommands.cpp" line="40"/>
        <source>جدول المعلم </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/documents/ExportCommands.cpp" line="49"/>
        <source>جاري تصدير جداول الفصول</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/documents/ExportCommands.cpp" line="57"/>
        <source>جداول الفصول</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/documents/ExportCommands.cpp" line="62"/>
        <source>جداول الفصول نموذج 4×1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/documents/ExportCommands.cpp" line="67"/>
        <source>جداول الفصول صفحة لكل فصل</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/documents/ExportCommands.cpp" line="77"/>
        <source>جدول الزيارات</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/documents/ExportCommands.cpp" line="84"/>
        <source>لم تختار اسم المعلم المزار</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/documents/ExportCommands.cpp" line="88"/>
        <source>زيارات المعلم المزار </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/documents/ExportCommands.cpp" line="95"/>
        <source>لم تختار اسم المعلم الزائر</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/documents/ExportCommands.cpp" line="98"/>
        <source>زيارات المعلم الزائر </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/documents/ExportCommands.cpp" line="103"/>
        <source>جدول الاستراتيجيات</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/documents/ExportCommands.cpp" line="108"/>
        <source>جدول المتابعة الادارية</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Grid</name>
    <message>
        <location filename="../src/planning/SlotStatus.cpp" line="34"/>
        <source>المعلم لديه زوار</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/planning/SlotStatus.cpp" line="35"/>
        <source>المعلم لديه استراتيجية</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/planning/SlotStatus.cpp" line="36"/>
        <source>المعلم لديه متابعة ادارية</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/planning/SlotStatus.cpp" line="37"/>
        <source>توجد زيارة</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/planning/SlotStatus.cpp" line="40"/>
        <source>مشتركه</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/planning/SlotStatus.cpp" line="108"/>
        <source>لا حصة</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/planning/SlotStatus.cpp" line="109"/>
        <source>حصة غير محجوزة</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/planning/SlotStatus.cpp" line="112"/>
        <source>الزائر الأول</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/planning/SlotStatus.cpp" line="113"/>
        <source>الزائر الثاني</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/planning/SlotStatus.cpp" line="114"/>
        <source>الزائر الثالث</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/planning/SlotStatus.cpp" line="117"/>
        <source>، %1 متاح</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LocationDialog</name>
    <message>
        <location filename="../src/gui/LocationDialog.cpp" line="55"/>
        <source>تنبيه</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/gui/LocationDialog.cpp" line="57"/>
        <source>موافق</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LocationRules</name>
    <message>
        <location filename="../src/data/LocationRules.cpp" line="27"/>
        <source>الملف المختار غير موجود: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/data/LocationRules.cpp" line="32"/>
        <source>اسم ملف قاعدة بيانات المدرسة يجب أن يكون %1، والملف المختار اسمه %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/data/LocationRules.cpp" line="45"/>
        <source>تعذرت إعادة تسمية الملف %1 إلى %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MainForm</name>
    <message>
        <location filename="../src/gui/MainFormInventory.cpp" line="42"/>
        <source>المعلم المزار</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/gui/MainFormInventory.cpp" line="44"/>
        <source>الزائر الاول</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/gui/MainFormInventory.cpp" line="46"/>
        <source>الزائر الثاني</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/gui/MainFormInventory.cpp" line="48"/>
        <source>الزائر الثالث</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/gui/MainFormInventory.cpp" line="58"/>
        <source>  تصدير جداول الفصول كل 4 جداول فى صفحة لـ  Wod</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/gui/MainFormInventory.cpp" line="59"/>
        <source>  تصدير جداول الفصول كل جدول فى صفحة لـ  Wod</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/gui/MainFormInventory.cpp" line="60"/>
        <source>  تصدير جداول الفصول نموذج 4×1 لـ  Wod</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/gui/MainFormInventory.cpp" line="61"/>
        <source>     تصدير جداول المعلمين    لـ Wod</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/gui/MainFormInventory.cpp" line="62"/>
        <source> تصدير جدول المعلم  الزائر لـ   Wod ( فضلا ً اخترالزائر الاول)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/gui/MainFormInventory.cpp" line="63"/>
        <source>     تصدير جدول المعلم   لـ Wod</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/gui/MainFormInventory.cpp" line="64"/>
        <source> تصدير جدول المعلم المزار لـ  Wod </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/gui/MainFormInventory.cpp" line="71"/>
        <source> تصدير جداول      المتابعة    لـ  Wod</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/gui/MainFormInventory.cpp" line="72"/>
        <source> تصدير جداول الاستراتيجيات لـ  Wod</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/gui/MainFormInventory.cpp" line="73"/>
        <source> تصدير جداول      الزيارات   لـ  Wod</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/gui/MainFormInventory.cpp" line="74"/>
        <source>اضافة  الى المتابعة</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/gui/MainFormInventory.cpp" line="75"/>
        <source>اضافة الى الاستراتيجيات</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/gui/MainFormInventory.cpp" line="76"/>
        <source>اضافة  الى الزيارات</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/gui/MainFormInventory.cpp" line="77"/>
        <source>حذف  من االمتابعة</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/gui/MainFormInventory.cpp" line="78"/>
        <source>حذف من الاستراتيجيات</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/gui/MainFormInventory.cpp" line="79"/>
        <source>حذف  من الزيارات</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/gui/MainFormInventory.cpp" line="94"/>
        <source>المعلم لديه استراتيجية غير صالحة للزائر الثاني</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/gui/MainFormInventory.cpp" line="95"/>
        <source>المعلم لديه متابعة ادارية غير صالحة للزائر الثاني</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/gui/MainFormInventory.cpp" line="96"/>
        <source>المعلم لديه زوار غير صالحة للزائر الثاني</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/gui/MainFormInventory.cpp" line="97"/>
        <source>صالحة للزائر الثاني فى غير هذا الاسبوع </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/gui/MainFormInventory.cpp" line="98"/>
        <source>صالحة للزائر الثاني فى هذا الاسبوع</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/gui/MainFormInventory.cpp" line="99"/>
        <source>حصص يشترك فيها اكثر فصل</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/gui/MainFormInventory.cpp" line="104"/>
        <source>تغير مكان قاعدة المدرسة</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/gui/MainFormInventory.cpp" line="105"/>
        <source>جديد (الغاء التحديد الحالي) </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/gui/MainFormInventory.cpp" line="106"/>
        <source>حذف كل الحصص من جدول الزيارات</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/gui/MainFormInventory.cpp" line="116"/>
        <source>فى الترم</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/gui/MainFormInventory.cpp" line="119"/>
        <source>فى الاسبوع</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/gui/MainFormInventory.cpp" line="144"/>
        <source>اختر الجدول</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/gui/MainFormInventory.cpp" line="175"/>
        <source>اسم المعلم المزار/</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/gui/MainFormInventory.cpp" line="180"/>
        <source>اسماء المعلمين الزائرين</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/gui/MainFormInventory.cpp" line="185"/>
        <source>استخدام حصص الاحتياط</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/gui/MainFormInventory.cpp" line="187"/>
        <source>اظهار المتابعة  الاسبوعية</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/gui/MainFormInventory.cpp" line="188"/>
        <source>السابق</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/gui/MainFormInventory.cpp" line="190"/>
        <source>التالي</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/gui/MainFormInventory.cpp" line="193"/>
        <source>اعادة تعين الاداري المتابع</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <location filename="../src/gui/MainWindow.cpp" line="166"/>
        <source>أسابيع الفصل الدراسي: إضافة وتعديل وتوليد واستيراد</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <location filename="../src/planning/Messages.cpp" line="17"/>
        <location filename="../src/planning/Messages.cpp" line="22"/>
        <location filename="../src/planning/Messages.cpp" line="27"/>
        <source>تنبيه</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/planning/Messages.cpp" line="33"/>
        <location filename="../src/planning/Messages.cpp" line="38"/>
        <location filename="../src/planning/Messages.cpp" line="43"/>
        <source>تحذير</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Overlays</name>
    <message>
        <location filename="../src/planning/Overlays.cpp" line="48"/>
        <source>تعذرت قراءة حصص المعلم من جدول المدرسة.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/planning/Overlays.cpp" line="110"/>
        <source>تعذرت قراءة الزيارات من قاعدة البيانات.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Program</name>
    <message>
        <location filename="../src/cli/Program.cpp" line="85"/>
        <source>تعذر إنشاء مجلد مؤقت للمدرسة النموذجية</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/cli/Program.cpp" line="89"/>
        <source>تعذر نسخ ملفات المدرسة النموذجية إلى %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/cli/Program.cpp" line="96"/>
        <source>تم استيراد %1 سجلا من البيانات القديمة (%2).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/cli/Program.cpp" line="127"/>
        <location filename="../src/cli/Program.cpp" line="153"/>
        <source>تعذر حفظ مكان قاعدة بيانات المدرسة</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/cli/Program.cpp" line="142"/>
        <source>لم يُحدَّد مكان قاعدة بيانات المدرسة (vbwintbl.mdb)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/cli/Program.cpp" line="162"/>
        <location filename="../src/cli/Program.cpp" line="168"/>
        <source>تعذرت قراءة بيانات المدرسة</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/cli/Program.cpp" line="164"/>
        <source>بعض بيانات المدرسة خارج حدود البرنامج ولن تظهر:<byte value="xd"/>
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/cli/Program.cpp" line="173"/>
        <source>سوف يتم اغلاق البرنامج الان ارجو اعادة تشغيل <byte value="xd"/>
البرنامج مرة اخرى لاختيار مكان القاعدة الجديدة</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/cli/Program.cpp" line="184"/>
        <source>تعذر حفظ الصورة: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QtUserInterface</name>
    <message>
        <location filename="../src/gui/QtUserInterface.cpp" line="33"/>
        <source>موافق</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/gui/QtUserInterface.cpp" line="35"/>
        <source>إلغاء</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SchoolLookups</name>
    <message>
        <location filename="../src/data/SchoolLookups.cpp" line="43"/>
        <source>في اليوم %1 حصص، ويعرض الجدول الحصص الثماني الأولى فقط</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/data/SchoolLookups.cpp" line="56"/>
        <source>(فارغ)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/data/SchoolLookups.cpp" line="62"/>
        <source>مواد برموز خارج المدى 0 إلى 900 لم تُقرأ: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/data/SchoolLookups.cpp" line="76"/>
        <source>في المدرسة أكثر من 100 فصل؛ لم يُقرأ %1 منها</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/data/SchoolLookups.cpp" line="83"/>
        <source>%1 حصة في مواضع خارج أيام الأسبوع لم تُعرض</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TeacherSelection</name>
    <message>
        <location filename="../src/planning/TeacherSelection.cpp" line="79"/>
        <source>يوجد في جدول المدرسة أكثر من معلم بالاسم نفسه:<byte value="xd"/>
%1<byte value="xd"/>
تحفظ الزيارات باسم المعلم، فلا يميز البرنامج بين زيارات المعلمين الذين يحملون الاسم نفسه. غيّر الأسماء في برنامج الجداول ليتميز كل معلم.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TermAndWeek</name>
    <message>
        <location filename="../src/planning/TermAndWeek.cpp" line="50"/>
        <location filename="../src/planning/TermAndWeek.cpp" line="85"/>
        <source>تعذرت قراءة أسابيع الفصل من قاعدة البيانات.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/planning/TermAndWeek.cpp" line="97"/>
        <source> هذا الفصل الدراسي لم تسجل له اسابيع فى معارف</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/planning/TermAndWeek.cpp" line="99"/>
        <source>Talvoris (الاصدار الرابع) هذا الاسبوع يبدا من تاريخ </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/planning/TermAndWeek.cpp" line="99"/>
        <source> وحتى تاريخ </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/planning/TermAndWeek.cpp" line="101"/>
        <source> لم تسجل تاريخ هذا الاسبوع فى معارف </source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TimetableDatabase</name>
    <message>
        <location filename="../src/data/TimetableDatabase.cpp" line="60"/>
        <source>تعذر إنشاء مجلد مؤقت لنسخة قاعدة بيانات المدرسة</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/data/TimetableDatabase.cpp" line="93"/>
        <source>تعذر إنشاء نسخة قاعدة بيانات المدرسة</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/data/TimetableDatabase.cpp" line="108"/>
        <source>تعذر فتح نسخة قاعدة بيانات المدرسة</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/data/TimetableDatabase.cpp" line="115"/>
        <source>الجدول %1 في قاعدة بيانات المدرسة لا يحتوي على العمود %2: %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/data/TimetableDatabase.cpp" line="124"/>
        <source>العمود الثاني من الجدول SDBTBNMC ليس TBLNAM: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/data/TimetableDatabase.cpp" line="134"/>
        <source>تعذر تجهيز نسخة قاعدة بيانات المدرسة: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TimetableDocuments</name>
    <message>
        <location filename="../src/documents/TimetableDocuments.cpp" line="119"/>
        <source> جدول الاستاذ /  </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/documents/TimetableDocuments.cpp" line="180"/>
        <source> جدول الصف  </source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>VisitDates</name>
    <message>
        <location filename="../src/documents/VisitDates.cpp" line="31"/>
        <source>1- الزيارة لا تقتصر على التخصص بل هي عامة لجميع المعلمين .</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/documents/VisitDates.cpp" line="32"/>
        <source>2-  يتم الاحتفاظ بالجدول  والاستمارات في الملف المهني العام للمدرسة .</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/documents/VisitDates.cpp" line="33"/>
        <source>3- يعطى كل معلم نسخة من استمارة زائر</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/documents/VisitDates.cpp" line="34"/>
        <source>4-  أن تشمل الزيارة كامل الحصة .</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/documents/VisitDates.cpp" line="35"/>
        <source>5- الهدف من الزيارة تبادل الخبرات .</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/documents/VisitDates.cpp" line="36"/>
        <source>6-  يفضل أن توافق تنفيذ إحدى استراتيجيات التدريس .</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>VisitsDatabase</name>
    <message>
        <location filename="../src/data/VisitsDatabase.cpp" line="61"/>
        <source>تعذر إنشاء مجلد البيانات: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/data/VisitsDatabase.cpp" line="70"/>
        <source>لا يمكن الكتابة في مجلد البيانات: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/data/VisitsDatabase.cpp" line="74"/>
        <source>لا يمكن الكتابة في قاعدة بيانات الزيارات: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/data/VisitsDatabase.cpp" line="82"/>
        <source>تعذر فتح قاعدة بيانات الزيارات: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/data/VisitsDatabase.cpp" line="87"/>
        <source>قاعدة بيانات الزيارات تالفة أو لا يمكن الكتابة فيها: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/data/VisitsDatabase.cpp" line="149"/>
        <source>تعذر استيراد البيانات القديمة من %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/data/VisitsDatabase.cpp" line="169"/>
        <source><byte value="xd"/>
انقل الملف %1 من مجلد البيانات أو أصلحه، ثم أعد المحاولة.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>WeekGenerator</name>
    <message>
        <location filename="../src/data/WeekGenerator.cpp" line="38"/>
        <source>اكتب تاريخ السبت هجريا: سنة/شهر/يوم، مثل 1447/03/07</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/data/WeekGenerator.cpp" line="41"/>
        <source>التاريخ %1 غير موجود في تقويم أم القرى</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/data/WeekGenerator.cpp" line="43"/>
        <source>التاريخ %1 يوافق %2، والأسبوع يبدأ يوم السبت</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/data/WeekGenerator.cpp" line="56"/>
        <source>عدد الأسابيع رقم من 1 إلى %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/data/WeekGenerator.cpp" line="70"/>
        <source>اكتب أرقام أسابيع الإجازة مفصولة بفواصل، مثل 5,9</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/data/WeekGenerator.cpp" line="72"/>
        <source>الأسبوع الأول لا يستثنى: تاريخ البداية هو سبته</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/data/WeekGenerator.cpp" line="85"/>
        <source>الأسبوع %1 بعد آخر أسبوع دراسي (%2)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>WeekGeneratorDialog</name>
    <message>
        <location filename="../src/gui/WeekGeneratorDialog.cpp" line="18"/>
        <source>توليد أسابيع الفصل</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/gui/WeekGeneratorDialog.cpp" line="37"/>
        <source>الفصل الدراسي</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/gui/WeekGeneratorDialog.cpp" line="38"/>
        <source>سبت الأسبوع الأول (هجري)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/gui/WeekGeneratorDialog.cpp" line="39"/>
        <source>عدد الأسابيع الدراسية</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/gui/WeekGeneratorDialog.cpp" line="40"/>
        <source>أسابيع الإجازة</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/gui/WeekGeneratorDialog.cpp" line="40"/>
        <source>مثل 5,9</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/gui/WeekGeneratorDialog.cpp" line="49"/>
        <source>توليد</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/gui/WeekGeneratorDialog.cpp" line="51"/>
        <source>إلغاء</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/gui/WeekGeneratorDialog.cpp" line="84"/>
        <source> م</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>WeekRules</name>
    <message>
        <location filename="../src/data/WeekRules.cpp" line="39"/>
        <source>في هذا الفصل أسبوع آخر بالاسم نفسه</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/data/WeekRules.cpp" line="45"/>
        <source>الفصل الدراسي</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/data/WeekRules.cpp" line="46"/>
        <source>اسم الأسبوع</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/data/WeekRules.cpp" line="47"/>
        <source>يوم البداية</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/data/WeekRules.cpp" line="48"/>
        <source>شهر البداية</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/data/WeekRules.cpp" line="49"/>
        <source>سنة البداية</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/data/WeekRules.cpp" line="50"/>
        <source>يوم النهاية</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/data/WeekRules.cpp" line="51"/>
        <source>شهر النهاية</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/data/WeekRules.cpp" line="52"/>
        <source>سنة النهاية</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/data/WeekRules.cpp" line="62"/>
        <source>الفصل الدراسي رقم صحيح مثل 1 أو 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/data/WeekRules.cpp" line="64"/>
        <source>اكتب اسم الأسبوع</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/data/WeekRules.cpp" line="68"/>
        <source>اليوم رقم من 1 إلى 30</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/data/WeekRules.cpp" line="72"/>
        <source>الشهر رقم من 1 إلى 12</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/data/WeekRules.cpp" line="77"/>
        <source>السنة رقم من أربعة أرقام مثل 1447</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>WeekView</name>
    <message>
        <location filename="../src/planning/WeekView.cpp" line="45"/>
        <source>تعذرت قراءة زيارات الأسبوع من قاعدة البيانات.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>WeeksCommand</name>
    <message>
        <location filename="../src/cli/WeeksCommand.cpp" line="41"/>
        <source>تم استيراد %1 سجلا من البيانات القديمة (%2).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/cli/WeeksCommand.cpp" line="61"/>
        <source>الأسابيع المضافة إلى الفصل %1: %2، من %3 إلى %4.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/cli/WeeksCommand.cpp" line="73"/>
        <source>%1: %2
لم يستورد شيء.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/cli/WeeksCommand.cpp" line="84"/>
        <source>
لم يستورد شيء.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/cli/WeeksCommand.cpp" line="85"/>
        <source>الأسابيع المستوردة من %1: %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/cli/WeeksCommand.cpp" line="101"/>
        <source>الأسابيع المصدرة إلى %1: %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/cli/WeeksCommand.cpp" line="134"/>
        <source>اكتب: talvoris weeks generate|import|export (أمر غير معروف: %1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/cli/WeeksCommand.cpp" line="136"/>
        <source>حدد ملف CSV واحدا: talvoris weeks %1 FILE.csv</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/cli/WeeksCommand.cpp" line="138"/>
        <source>الأمر generate لا يأخذ ملفا</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/cli/WeeksCommand.cpp" line="142"/>
        <source>الخيار --%1 مطلوب</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/cli/WeeksCommand.cpp" line="145"/>
        <source>الاستيراد يأخذ الفصول من الملف، بلا --term</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>WeeksCsv</name>
    <message>
        <location filename="../src/data/WeeksCsv.cpp" line="97"/>
        <source>الملف ليس نصا بترميز UTF-8</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/data/WeeksCsv.cpp" line="101"/>
        <source>السطر %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/data/WeeksCsv.cpp" line="112"/>
        <location filename="../src/data/WeeksCsv.cpp" line="116"/>
        <source>سطر العناوين يجب أن يكون: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/data/WeeksCsv.cpp" line="125"/>
        <source>علامة تنصيص غير مغلقة أو نص بعدها</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/data/WeeksCsv.cpp" line="129"/>
        <source>في السطر %1 حقلا، والمطلوب %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/data/WeeksCsv.cpp" line="155"/>
        <source>تعذرت كتابة الملف %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/data/WeeksCsv.cpp" line="165"/>
        <source>تعذرت قراءة الملف %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>WeeksEditor</name>
    <message>
        <location filename="../src/planning/WeeksEditor.cpp" line="123"/>
        <source>هل تريد حذف «%1» من أسابيع الفصل %2؟</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/planning/WeeksEditor.cpp" line="129"/>
        <source><byte value="xd"/>
حجوزات هذا الأسبوع (%1) تبقى محفوظة، لكنها لن تظهر بعد حذفه.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/planning/WeeksEditor.cpp" line="150"/>
        <source><byte value="xd"/>
لم يستورد شيء.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/planning/WeeksEditor.cpp" line="161"/>
        <source>عدد أسابيع الملف: %1، للفصل %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/planning/WeeksEditor.cpp" line="161"/>
        <source>، </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/planning/WeeksEditor.cpp" line="163"/>
        <source><byte value="xd"/>
وستحل محل أسابيع الفصل الموجودة الآن، وعددها %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/planning/WeeksEditor.cpp" line="202"/>
        <source>؛ </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/planning/WeeksEditor.cpp" line="213"/>
        <location filename="../src/planning/WeeksEditor.cpp" line="231"/>
        <source>لم يحفظ شيء: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/planning/WeeksEditor.cpp" line="219"/>
        <source>لم يحفظ شيء: تعذرت قراءة الزيارات من قاعدة البيانات</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/planning/WeeksEditor.cpp" line="244"/>
        <source>ليس في تقويم أم القرى</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>WeeksStore</name>
    <message>
        <location filename="../src/data/WeeksStore.cpp" line="50"/>
        <source>تعذرت قراءة أسابيع الفصول من قاعدة البيانات</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/data/WeeksStore.cpp" line="161"/>
        <source>أسبوع بلا اسم</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/data/WeeksStore.cpp" line="162"/>
        <source>الفصل %1، %2: %3 — %4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/data/WeeksStore.cpp" line="185"/>
        <source>تعذر حفظ الأسابيع في قاعدة البيانات، ولم يحفظ شيء</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>WeeksWindow</name>
    <message>
        <location filename="../src/gui/WeeksWindow.cpp" line="41"/>
        <source>أسابيع الفصل الدراسي</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/gui/WeeksWindow.cpp" line="48"/>
        <source>الفصل الدراسي</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/gui/WeeksWindow.cpp" line="51"/>
        <source>التواريخ هجرية بتقويم أم القرى؛ يترك الجزء فارغا إذا لم يعرف.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/gui/WeeksWindow.cpp" line="68"/>
        <source>إضافة أسبوع</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/gui/WeeksWindow.cpp" line="69"/>
        <source>حذف الأسبوع</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/gui/WeeksWindow.cpp" line="70"/>
        <source>توليد الأسابيع…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/gui/WeeksWindow.cpp" line="71"/>
        <source>استيراد من CSV…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/gui/WeeksWindow.cpp" line="72"/>
        <source>تصدير إلى CSV…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/gui/WeeksWindow.cpp" line="73"/>
        <source>حفظ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/gui/WeeksWindow.cpp" line="74"/>
        <source>إغلاق</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/gui/WeeksWindow.cpp" line="108"/>
        <source>تصدير الأسابيع</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/gui/WeeksWindow.cpp" line="109"/>
        <source>استيراد الأسابيع</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/gui/WeeksWindow.cpp" line="196"/>
        <source>صحح ما في عمود الملاحظة قبل الحفظ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/gui/WeeksWindow.cpp" line="198"/>
        <source>تغييرات لم تحفظ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/gui/WeeksWindow.cpp" line="252"/>
        <source>صدرت الأسابيع إلى %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/gui/WeeksWindow.cpp" line="260"/>
        <source>حفظت التغييرات</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/gui/WeeksWindow.cpp" line="269"/>
        <source>لم تحفظ التغييرات. هل تغلق النافذة وتتركها؟</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
