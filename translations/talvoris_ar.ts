<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar" sourcelanguage="ar">
<context>
    <name>AccessReader</name>
    <message>
        <source>الملف غير موجود: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>الملف فارغ وليس قاعدة بيانات: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>تعذر تشغيل قارئ قواعد البيانات: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>استغرقت قراءة الملف وقتا طويلا، وقد يكون تالفا: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>الملف تالف أو ليس قاعدة بيانات Access: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>الملف ليس قاعدة بيانات Access صالحة: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>قاعدة البيانات لا تحتوي على الجدول %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>تعذرت كتابة نسخة مؤقتة من قاعدة البيانات</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>تعذرت قراءة الملف، وقد يكون تالفا: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>لا يملك البرنامج إذنا بقراءة الملف: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>الملف تالف، ولم يُقرأ منه شيء: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>لا يمكن قراءة ملف في اسمه فاصل أسطر: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>لم يتسلم قارئ قواعد البيانات مسار الملف: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ArabicCount</name>
    <message>
        <source>سجل</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>سجلات</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>سجلا</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>واحد</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>حجز</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>حجزان</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>حجوزات</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>حجزا</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>سجلين</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>مشكلة</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>مشكلتان</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>مشكلات</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>واحدة</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>أسبوع</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>أسبوعين</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>أسابيع</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>أسبوعا</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>زيارة</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>زيارتين</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>زيارات</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>BackupCommand</name>
    <message>
        <source>حدد ملف نسخة احتياطية واحدا: talvoris restore FILE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>الأمر backup لا يأخذ ملفا</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>تمت استعادة النسخة الاحتياطية: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>تم استيراد %1 من البيانات القديمة (%2).</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Backups</name>
    <message>
        <source>سبب النسخة الاحتياطية ليس كلمة لاتينية صالحة: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>قاعدة بيانات الزيارات غير مفتوحة، فلم تُحفظ نسخة احتياطية في %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>قاعدة بيانات الزيارات في منتصف تغيير لم يكتمل، فلم تُحفظ نسخة احتياطية في %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>تعذر إنشاء مجلد النسخ الاحتياطية: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>لا يمكن الكتابة في مجلد النسخ الاحتياطية: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>تعذر حفظ النسخة الاحتياطية في %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>لا توجد مساحة كافية على القرص للنسخة الاحتياطية في %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>قاعدة بيانات الزيارات مستخدمة الآن في برنامج آخر، فلم تُحفظ نسخة احتياطية في %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>قاعدة بيانات الزيارات غير مفتوحة، فلم تُستعد النسخة: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>قاعدة بيانات الزيارات في منتصف تغيير لم يكتمل، فلم تُستعد النسخة: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>هذا الملف هو قاعدة بيانات الزيارات المفتوحة نفسها: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>الملف ليس قاعدة بيانات سليمة: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>الملف ليس نسخة من قاعدة بيانات الزيارات (الجدول %2 مفقود أو مختلف): %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>تعذرت استعادة النسخة: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>تعذرت قراءة الملف: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>في الملف ما ليس من قاعدة بيانات الزيارات (%2): %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>
لم يتغير شيء.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>
لم تُستعد النسخة، ولم يتغير شيء.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>وُجد خلل في قاعدة بيانات الزيارات عند أخذ النسخة الاحتياطية اليومية، فلم تُحفظ النسخة: %1
ستُفحص القاعدة كاملة عند التشغيل القادم.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>BookingCheck</name>
    <message>
        <source>الأسبوع «%1» لم يعد في أسابيع الفصل %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>لا يذكر الحجز حصته</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>المعلم المزار لم يعد في جدول المدرسة</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>لم تعد للمعلم المزار حصة في هذا الموعد</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>تغير الدرس: كان «%1، %2» وأصبح «%3، %4»</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>الزائر %1 لم يعد في جدول المدرسة</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>للزائر %1 حصة في هذا الموعد</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 في حجزين في هذه الحصة</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 يزور في هذا الأسبوع أكثر من %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>تعذرت قراءة الحجوزات من قاعدة البيانات.
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>تعذرت قراءة حصص المعلمين من جدول المدرسة.
</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>BookingCheckWindow</name>
    <message>
        <source>مراجعة الحجوزات</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>كل الفصول الدراسية</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>الأسبوع</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>اليوم</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>الحصة</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>المعلم المزار</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ما تغير</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>مراجعة مرة أخرى</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>إغلاق</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>تعذرت مراجعة الحجوزات.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>كل الحجوزات توافق جدول المدرسة وأسابيع الفصل.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 (الفصل %2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>حذف الحجز المحدد</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>سوف يقوم البرنامج بحذف %1 هل أنت متأكد من ذلك</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>تعذر حذف الحجوزات، ولم يتغير شيء.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>حجوزات لم تعد توافق جدول المدرسة: %1، فيها %2. انقر مرتين على أحدها لتنتقل إليه، أو حدد ما تريد حذفه واضغط «حذف الحجز المحدد».</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>BookingCommands</name>
    <message>
        <source>تعذر حفظ التغيير في قاعدة بيانات الزيارات، ولم يتغير شيء.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>تعذر التحقق من متابعات الإداري في هذه الحصة.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> ( </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> ) مشغول فى هذه الحصة فى زيارة </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> ( الاستاذ/ </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> ) انصحك بتغير الاسبوع</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>تعذرت قراءة أسابيع الفصل من قاعدة البيانات، فلم يُحجز شيء.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>حجز زميل لك هذه الحصة قبل لحظات</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 (مشغول في زيارة الاستاذ/ %2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>حُجزت الزيارة دون: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>، </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>لم يتأكد البرنامج من حفظ الحجز: انقطع الاتصال بالخادم في أثناء الحفظ.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>
عاد الاتصال وتبيّن أن الحجز محفوظ.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>
عاد الاتصال وتبيّن أن الحجز لم يُحفظ؛ أعد الحجز إن شئت.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>
لم يعد الاتصال بعد؛ انظر في الحصة حين يعود قبل أن تحجز مرة أخرى.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>لا يوجد في الفصل الدراسي «%1» أسبوع باسم «%2»، فلم يُحجز شيء.
اختر أسبوعا من القائمة، أو أضفه في نافذة الأسابيع.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>لا يُعرف تاريخ هذا اليوم من تواريخ الأسبوع «%1»، فلم يُحجز شيء.
أكمل تواريخ الأسبوع في نافذة الأسابيع.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>
سيُحذف %1، من الفصول الدراسية: %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>سوف يقوم البرنامج بحذف جميع 
الزيـارات هل أنت متأكد من ذلك</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>BookingDocuments</name>
    <message>
        <source> مدرسة </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>تعذرت قراءة الحجوزات من قاعدة البيانات.
</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CalendarExport</name>
    <message>
        <source>حدد المجلد الذي تكتب فيه ملفات المعلمين بالخيار --output</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>حدد اسم المعلم بالخيار --teacher، أو اكتب تقاويم المعلمين كلهم بالخيار --all-teachers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>الملف موجود: %1
لم يُستبدل؛ أضف الخيار --force لاستبداله.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>لا يوجد في المدرسة جدول بالرقم %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>المنطقة الزمنية للمدرسة غير معروفة: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>تعذر إنشاء المجلد %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>لا يوجد معلم بالاسم: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>حجوزات لم تُكتب في التقويم:
%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>تنبيه: لا حجوزات في الفصل %1 لهذا المعلم؛ التقويم فارغ.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CellSelection</name>
    <message>
        <source>تعذرت قراءة حجوزات هذه الحصة من قاعدة البيانات.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>تعذرت قراءة حجز هذه الحصة من قاعدة البيانات.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>تعذر التحقق من ارتباطات الزائر %1 في هذه الحصة.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> ( الاستاذ/ </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> ) مشغول فى هذه الحصة فى زيارة</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> ) انصحك بتغير الاسبوع</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CheckCommand</name>
    <message>
        <source>قيمة الخيار --max-per-week عدد صحيح من 0 فأكثر</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>فحص الملف كاملا لقاعدة البيانات المحلية فقط؛ خادم PostgreSQL يفحص صفحاته بنفسه</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>لا توجد قاعدة بيانات زيارات في %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>تعذر فحص قاعدة بيانات الزيارات: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>قاعدة بيانات الزيارات سليمة: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>قاعدة بيانات الزيارات تالفة: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CommandHelp</name>
    <message>
        <source>Back up the program&apos;s database, or restore it from a backup.</source>
        <translation>ينسخ قاعدة بيانات البرنامج نسخة احتياطية، أو يستعيدها من نسخة.</translation>
    </message>
    <message>
        <source>backup, or restore FILE</source>
        <translation>backup، أو restore FILE</translation>
    </message>
    <message>
        <source>Checks the bookings against the timetable and the weeks.</source>
        <translation>يراجع الحجوزات على جدول المدرسة والأسابيع.</translation>
    </message>
    <message>
        <source>Term to check (default: every term).</source>
        <translation>الفصل الدراسي المراد مراجعته (الافتراضي: كل الفصول).</translation>
    </message>
    <message>
        <source>Folder of the program&apos;s data.</source>
        <translation>مجلد بيانات البرنامج.</translation>
    </message>
    <message>
        <source>Copy a school&apos;s bookings between the local file and a PostgreSQL server.
  talvoris db copy --from FILE.sqlite|URL --to FILE.sqlite|URL [--school NAME] [--replace]</source>
        <translation>ينسخ حجوزات المدرسة بين الملف المحلي وخادم PostgreSQL.
  talvoris db copy --from FILE.sqlite|URL --to FILE.sqlite|URL [--school NAME] [--replace]</translation>
    </message>
    <message>
        <source>Where the bookings are now.</source>
        <translation>مكان الحجوزات الآن.</translation>
    </message>
    <message>
        <source>Where they go.</source>
        <translation>المكان الذي تُنسخ إليه.</translation>
    </message>
    <message>
        <source>Replace a target that already holds bookings or weeks.</source>
        <translation>استبدل الهدف ولو كان فيه حجوزات أو أسابيع.</translation>
    </message>
    <message>
        <source>The one subcommand.</source>
        <translation>الأمر الفرعي الوحيد.</translation>
    </message>
    <message>
        <source>Writes a Talvoris document.</source>
        <translation>يكتب مستندا من مستندات البرنامج.</translation>
    </message>
    <message>
        <source>The .docx or .pdf file to write.</source>
        <translation>ملف ‎.docx أو ‎.pdf المراد كتابته.</translation>
    </message>
    <message>
        <source>docx or pdf (default: the output&apos;s extension).</source>
        <translation>docx أو pdf (الافتراضي: امتداد الملف المكتوب).</translation>
    </message>
    <message>
        <source>Term (default 1).</source>
        <translation>الفصل الدراسي (الافتراضي 1).</translation>
    </message>
    <message>
        <source>Timetable number (default: the first).</source>
        <translation>رقم الجدول (الافتراضي: الأول).</translation>
    </message>
    <message>
        <source>Teacher&apos;s name.</source>
        <translation>اسم المعلم.</translation>
    </message>
    <message>
        <source>Replace FILE when it exists.</source>
        <translation>استبدل الملف إن كان موجودا.</translation>
    </message>
    <message>
        <source>calendar: one file per teacher into the folder --output.</source>
        <translation>calendar: ملف لكل معلم في المجلد المحدد بـ ‎--output.</translation>
    </message>
    <message>
        <source>Store FILE as the timetable database and start.</source>
        <translation>احفظ الملف قاعدةً لجدول المدرسة وابدأ.</translation>
    </message>
    <message>
        <source>Start with the bundled sample school in a folder of its own.</source>
        <translation>ابدأ بالمدرسة النموذجية المرفقة في مجلد خاص بها.</translation>
    </message>
    <message>
        <source>Start with the sample school when there is no data yet.</source>
        <translation>ابدأ بالمدرسة النموذجية إن لم تكن هناك بيانات بعد.</translation>
    </message>
    <message>
        <source>Render the main window into FILE.png and end.</source>
        <translation>ارسم النافذة الرئيسية في ملف FILE.png ثم انتهِ.</translation>
    </message>
    <message>
        <source>Talvoris: planning peer classroom visits.
Commands: talvoris %1 ... (each with --help)
Every command and the window take --database postgresql://user@host:port/dbname (the password
from %2) and --school NAME to keep the bookings on a server; --database= keeps them in
the local file.</source>
        <translation>Talvoris: تخطيط الزيارات الصفية بين الزملاء.
الأوامر: talvoris %1 ... (ولكل منها ‎--help)
يقبل كل أمر والنافذة ‎--database postgresql://user@host:port/dbname (وكلمة المرور
من ‎%2) و‎--school NAME لحفظ الحجوزات على خادم؛ و‎--database= يبقيها في
الملف المحلي.</translation>
    </message>
    <message>
        <source>Solves a clash-free, balanced visit plan for a range of weeks of a term.</source>
        <translation>يحل خطة زيارات متوازنة بلا تعارض لمدى من أسابيع الفصل الدراسي.</translation>
    </message>
    <message>
        <source>Term.</source>
        <translation>الفصل الدراسي.</translation>
    </message>
    <message>
        <source>First and last week names.</source>
        <translation>اسما الأسبوع الأول والأخير.</translation>
    </message>
    <message>
        <source>Visits each teacher should receive in the term (default 1).</source>
        <translation>عدد الزيارات التي يتلقاها كل معلم في الفصل (الافتراضي 1).</translation>
    </message>
    <message>
        <source>Visitors per visit, 1 to 3 (default 2).</source>
        <translation>عدد الزائرين في الزيارة، من 1 إلى 3 (الافتراضي 2).</translation>
    </message>
    <message>
        <source>Visits a teacher makes at most in a week (default 1).</source>
        <translation>أكثر عدد من الزيارات يقوم بها المعلم في الأسبوع (الافتراضي 1).</translation>
    </message>
    <message>
        <source>Visitors of the visited teacher&apos;s specialty: required, preferred or ignored.</source>
        <translation>زائرون من تخصص المعلم المزار: required (لازم) أو preferred (مفضل) أو ignored (لا يهم).</translation>
    </message>
    <message>
        <source>Reserve periods do not count as free.</source>
        <translation>لا تُعد حصص الاحتياط فراغا.</translation>
    </message>
    <message>
        <source>Seconds the solver may take (default 20).</source>
        <translation>الثواني المتاحة لأداة الحل (الافتراضي 20).</translation>
    </message>
    <message>
        <source>The observing administrator written into each booking.</source>
        <translation>الإداري المتابع الذي يُكتب في كل حجز.</translation>
    </message>
    <message>
        <source>Write the plan as CSV.</source>
        <translation>اكتب الخطة ملف CSV.</translation>
    </message>
    <message>
        <source>Book the plan.</source>
        <translation>احجز الخطة.</translation>
    </message>
    <message>
        <source>Ranks the teachers who could visit a lesson.</source>
        <translation>يرتب المعلمين الذين يمكنهم زيارة حصة.</translation>
    </message>
    <message>
        <source>Week name.</source>
        <translation>اسم الأسبوع.</translation>
    </message>
    <message>
        <source>Visited teacher.</source>
        <translation>المعلم المزار.</translation>
    </message>
    <message>
        <source>Grid cell of the lesson (0-39).</source>
        <translation>خانة الحصة في الجدول (0-39).</translation>
    </message>
    <message>
        <source>The who-visited-whom matrix instead of the per-teacher table.</source>
        <translation>مصفوفة من زار من بدلا من جدول المعلمين.</translation>
    </message>
    <message>
        <source>FILE.docx, FILE.pdf or FILE.csv.</source>
        <translation>FILE.docx أو FILE.pdf أو FILE.csv.</translation>
    </message>
    <message>
        <source>docx or pdf for a document (default: the output&apos;s extension).</source>
        <translation>docx أو pdf للمستند (الافتراضي: امتداد الملف المكتوب).</translation>
    </message>
    <message>
        <source>The weeks of the terms: generate, import or export.</source>
        <translation>أسابيع الفصول الدراسية: توليد أو استيراد أو تصدير.</translation>
    </message>
    <message>
        <source>Hijri (Umm al-Qura) date of the first week&apos;s first school day.</source>
        <translation>التاريخ الهجري (أم القرى) لأول يوم دراسي في الأسبوع الأول.</translation>
    </message>
    <message>
        <source>First school day of the week (default: the school&apos;s setting).</source>
        <translation>أول يوم دراسي في الأسبوع (الافتراضي: إعداد المدرسة).</translation>
    </message>
    <message>
        <source>Number of school weeks.</source>
        <translation>عدد الأسابيع الدراسية.</translation>
    </message>
    <message>
        <source>Holiday weeks, counted from the first week as 1.</source>
        <translation>أسابيع الإجازة، تُعد من الأسبوع الأول رقم 1.</translation>
    </message>
    <message>
        <source>Generate in place of the term&apos;s weeks.</source>
        <translation>ولّد بدلا من أسابيع الفصل.</translation>
    </message>
    <message>
        <source>Generate after the term&apos;s last week.</source>
        <translation>ولّد بعد آخر أسبوع في الفصل.</translation>
    </message>
    <message>
        <source>generate, import FILE.csv or export FILE.csv</source>
        <translation>generate، أو import FILE.csv أو export FILE.csv</translation>
    </message>
    <message>
        <source>forms: the week.</source>
        <translation>forms: الأسبوع.</translation>
    </message>
    <message>
        <source>forms: one school day of the week, 1 for the first.</source>
        <translation>forms: يوم دراسي واحد من الأسبوع، 1 لأوله.</translation>
    </message>
    <message>
        <source>Records whether a booked visit took place.</source>
        <translation>يسجل هل تمت الزيارة المحجوزة.</translation>
    </message>
    <message>
        <source>done, missed or postponed.</source>
        <translation>done (تمت) أو missed (لم تتم) أو postponed (أُجّلت).</translation>
    </message>
    <message>
        <source>Date the visit was made, YYYY/MM/DD as the bookings write it (default: the booking&apos;s date).</source>
        <translation>تاريخ تنفيذ الزيارة، سنة/شهر/يوم كما تكتبه الحجوزات (وإلا فتاريخ الحجز).</translation>
    </message>
    <message>
        <source>Why it did not take place: teacher-absent, visitor-absent, school-activity or other.</source>
        <translation>سبب عدم تنفيذها: teacher-absent أو visitor-absent أو school-activity أو other.</translation>
    </message>
    <message>
        <source>A word on the reason.</source>
        <translation>كلمة عن السبب.</translation>
    </message>
    <message>
        <source>A visitor who did not come (may be repeated).</source>
        <translation>زائر لم يحضر (يتكرر الخيار لأكثر من زائر).</translation>
    </message>
    <message>
        <source>Writes the term&apos;s visits and their outcomes as CSV.</source>
        <translation>يكتب زيارات الفصل ونتائجها في ملف CSV.</translation>
    </message>
    <message>
        <source>Only this week.</source>
        <translation>هذا الأسبوع وحده.</translation>
    </message>
    <message>
        <source>FILE.csv.</source>
        <translation>FILE.csv.</translation>
    </message>
    <message>
        <source>Add the visitors&apos; answers, strengths and recommendations.</source>
        <translation>أضف إجابات الزوار ونقاط القوة والتوصيات.</translation>
    </message>
    <message>
        <source>Usage: talvoris outcome set|list [options] (each with --help)
</source>
        <translation>الاستعمال: talvoris outcome set|list [خيارات] (ولكل منهما --help)
</translation>
    </message>
    <message>
        <source>Writes a report of a term: coverage (who was visited, who visited) or term (what became of the visits, for the education office).</source>
        <translation>يكتب تقريرا عن الفصل: coverage (من زِير ومن زار) أو term (ما آلت إليه الزيارات، لإدارة التعليم).</translation>
    </message>
    <message>
        <source>Count visits recorded missed or postponed as received (they are owed again otherwise).</source>
        <translation>احتسب الزيارات المسجلة لم تتم أو أُجّلت كأنها تمت (وإلا فهي مستحقة من جديد).</translation>
    </message>
    <message>
        <source>Also report a teacher who visits more than N times in a week (the term plan&apos;s --max-per-week; default 0: no limit).</source>
        <translation>أبلغ أيضا عن معلم يزور أكثر من N مرة في الأسبوع (مثل --max-per-week في خطة الفصل؛ الافتراضي 0: بلا حد).</translation>
    </message>
    <message>
        <source>Check the program&apos;s own database file whole, page by page, instead of the bookings (a start does so only after the program ended without closing it).</source>
        <translation>افحص ملف قاعدة بيانات البرنامج كاملا صفحة صفحة بدل الحجوزات (لا يفعل ذلك التشغيل إلا بعد أن ينتهي البرنامج دون أن يغلقها).</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>اكتب %1 لعرض ما يُقبل من أوامر وخيارات.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>لا يوجد أمر باسم %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>هل تقصد: talvoris %1؟</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CoverageDocuments</name>
    <message>
        <source>مدرسة %1، الفصل الدراسي %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>تقرير التغطية: من زِير ومن زار</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>من زار من</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>من زار من: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>لا زيارات في هذا الفصل.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>المعلم المزار \ الزائر</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CoverageReport</name>
    <message>
        <source>المعلم</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>التخصص</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>مرات زيارته</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>زياراته لغيره</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>دروس الاستراتيجيات</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>المتابعات الإدارية</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>آخر أسبوع زِير فيه</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>المعلم المزار</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>تمت</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>لم تتم أو أُجّلت</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>مخطط لها</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CoverageWindow</name>
    <message>
        <source>تقرير التغطية</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>لم تتم زيارته بعد</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>المعلمون</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>التخصص:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>من زار من</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>حفظ مستند Word</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>حفظ ملف CSV</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>تعذرت قراءة الحجوزات: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>الفصل الدراسي %1، %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>كل التخصصات</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>لم يُحفظ الملف.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>حُفظ الملف في:
%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>طباعة التقرير</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>حفظ ملف PDF</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>لم تتم له زيارة</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>تقرير الزيارات للفصل</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ما آلت إليه زيارات الفصل في كل الجداول، لإدارة التعليم</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>تعذرت قراءة زيارات الفصل.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DataSource</name>
    <message>
        <source>تغير هذا السجل أو حُذف في نسخة أخرى من البرنامج منذ عُرض، فلم يُحذف.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>تغير هذا السجل أو حُذف في نسخة أخرى من البرنامج منذ عُرض، فلم يُعدَّل.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>انقطع الاتصال بقاعدة بيانات الزيارات. أعد المحاولة حين يعود.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DbCommand</name>
    <message>
        <source>الملف غير موجود: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>الملف ليس قاعدة بيانات زيارات لهذا البرنامج: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>تعذر فتح الملف %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>اكتب الأمر هكذا: talvoris db copy --from مصدر --to هدف</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>المصدر والهدف شيء واحد: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>تعذرت قراءة الهدف: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>في الهدف %1 حجوزات أو أسابيع، فلم يُنسخ شيء. أضف ⁦--replace⁩ لاستبدالها.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>نُسخ %1 من %2 إلى %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>تعذر وضع الملف المنسوخ في مكانه: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>تعذر النسخ، ولم يتغير الهدف:
%1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DesktopDocumentSink</name>
    <message>
        <source>تعذر إنشاء مجلد المستندات: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>إلغاء</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>معاينة الطباعة</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>
لم يُطبع المستند.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>
لم يُحفظ المستند.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DocumentKinds</name>
    <message>
        <source>جداول المعلمين</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>جارٍ تصدير جداول المعلمين</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>جدول المعلم </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>لم تختار اسم المعلم</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>جداول الفصول</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>جارٍ تصدير جداول الفصول</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>جداول الفصول نموذج 4×1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>جداول الفصول صفحة لكل فصل</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>جدول الزيارات</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>زيارات المعلم المزار </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>لم تختار اسم المعلم المزار</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>زيارات المعلم الزائر </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>لم تختار اسم المعلم الزائر</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>جدول الاستراتيجيات</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>جدول المتابعة الإدارية</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>تقويم </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>نماذج الزيارات</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>جارٍ تصدير نماذج الزيارات</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Documents</name>
    <message>
        <source>جـــدول الزيـــارات المتبــادلة</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>المعلم المزار</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>المعلمون الزائرون</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>التوقيع</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>المادة</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>الحصة</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>الصف</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>اليوم والتاريخ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>الإداري المشاهد</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ملاحظات</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>المعلم الزائر</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>المعلم المزار </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>جـــدول الاستراتيجيات</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>اسم المعلم</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>موضوع الدرس</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>نوع الاسترتيجية</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>الإداري المتابع</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>جدول زيارات الادارين للمعلمين</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>الأيام</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>الحصة الأولي</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>الحصة  الثانية</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>الحصة  الثالثة</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>الحصة الرابعة</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>الحصة الخامسة</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>الحصة السادسة</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>الحصة السابعة</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>الحصة الثامنة</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>الحصة الثانية</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>الحصة الثالثة</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DocxWriter</name>
    <message>
        <source>تعذر تكوين المستند</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>تعذرت كتابة المستند: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>تعذر إنشاء الملف %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>تعذر حفظ الملف %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ExportCommandLine</name>
    <message>
        <source>نوع المستند غير معروف: %1 (المتاح: %2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>حدد ملف المستند بالخيار --output</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>لا يوجد في المدرسة جدول بالرقم %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>حدد اسم المعلم بالخيار --teacher</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>لا يوجد معلم بالاسم: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>الملف موجود: %1
لم يُستبدل؛ أضف الخيار --force لاستبداله.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>تنبيه: لا حجوزات تُعرض في هذا المستند للفصل %1؛ كُتب المستند فارغا.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>صيغة غير معروفة: %1 (المتاح: docx, pdf)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>حدد الأسبوع بالخيار --week</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>رقم اليوم غير صحيح: %1 (من 1 إلى 5)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ExportCommands</name>
    <message>
        <source>لم يُكتب المستند.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>لم يُكتب التقويم.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>لا زيارات للمعلم %1 في الفصل %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>المنطقة الزمنية للمدرسة غير معروفة: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>لا زيارات صفية محجوزة في الأسبوع «%1» من الفصل %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>حجوزات لم تُكتب في التقويم:
</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Grid</name>
    <message>
        <source>المعلم لديه زوار</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>المعلم لديه استراتيجية</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>المعلم لديه متابعة ادارية</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>توجد زيارة</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>مشتركه</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>لا حصة</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>حصة غير محجوزة</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>الزائر الأول</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>الزائر الثاني</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>الزائر الثالث</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>، %1 متاح</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>متاح في هذه الحصة</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>غير متاح: لديه حصة</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>غير متاح: حصة احتياط، وحصص الاحتياط لا تحسب فراغا</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>غير متاح في هذه الحصة</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>غير متاح: له حجز في هذه الحصة هذا الأسبوع</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>تمت الزيارة</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>لم تتم الزيارة</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>أُجّلت الزيارة</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>، %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LocationDialog</name>
    <message>
        <source>تنبيه</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>موافق</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>اختر ملف قاعدة البيانات لبرنامج Brenvik</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LocationRules</name>
    <message>
        <source>الملف المختار غير موجود: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>اسم ملف قاعدة بيانات المدرسة يجب أن يكون %1، والملف المختار اسمه %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>تعذرت إعادة تسمية الملف %1 إلى %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>يوجد في المجلد نفسه ملف آخر باسم %1؛ لن يُغيَّر اسم %2 حتى لا يُستبدل ذلك الملف. اختر الملف %1 أو انقل أحدهما.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MainForm</name>
    <message>
        <source>المعلم المزار</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>الزائر الاول</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>الزائر الثاني</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>الزائر الثالث</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>  تصدير جداول الفصول كل 4 جداول فى صفحة لـ  Wod</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>  تصدير جداول الفصول كل جدول فى صفحة لـ  Wod</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>  تصدير جداول الفصول نموذج 4×1 لـ  Wod</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>     تصدير جداول المعلمين    لـ Wod</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> تصدير جدول المعلم  الزائر لـ   Wod ( فضلا ً اخترالزائر الاول)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>     تصدير جدول المعلم   لـ Wod</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> تصدير جدول المعلم المزار لـ  Wod </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> تصدير جداول      المتابعة    لـ  Wod</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> تصدير جداول الاستراتيجيات لـ  Wod</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> تصدير جداول      الزيارات   لـ  Wod</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>اضافة  الى المتابعة</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>اضافة الى الاستراتيجيات</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>اضافة  الى الزيارات</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>حذف  من االمتابعة</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>حذف من الاستراتيجيات</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>حذف  من الزيارات</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>المعلم لديه استراتيجية غير صالحة للزائر الثاني</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>المعلم لديه متابعة ادارية غير صالحة للزائر الثاني</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>المعلم لديه زوار غير صالحة للزائر الثاني</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>صالحة للزائر الثاني فى غير هذا الاسبوع </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>صالحة للزائر الثاني فى هذا الاسبوع</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>حصص يشترك فيها اكثر فصل</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>تغير مكان قاعدة المدرسة</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>جديد (الغاء التحديد الحالي) </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>حذف كل الحصص من جدول الزيارات</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>فى الترم</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>فى الاسبوع</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>اختر الجدول</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>اسم المعلم المزار/</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>اسماء المعلمين الزائرين</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>استخدام حصص الاحتياط</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>اظهار المتابعة  الاسبوعية</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>السابق</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>التالي</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>اعادة تعين الاداري المتابع</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>مراجعة الحجوزات</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>النسخ الاحتياطية</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>١ الزائر الأول متاح: نص أحمر
٢ الزائر الثاني متاح: خلفية ملونة
٣ الزائر الثالث متاح: إطار مسطح</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>اقتراح الزوار</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>تقرير التغطية</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>الإعدادات</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>خطة الفصل</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>تقويم المعلم المزار</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>نتيجة الزيارة</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>نماذج الزيارات</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>الفصل الدراسي</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>الاسبوع</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>اليوم</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>التاريخ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>الاداري المتابع</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>الزمن</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>الصف</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>المادة</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>أسابيع الفصل الدراسي: إضافة وتعديل وتوليد واستيراد</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>تغير جدول المدرسة منذ آخر تشغيل، وتعذرت مراجعة الحجوزات عليه.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>سيُغلق البرنامج لتختار عند تشغيله التالي مكان قاعدة بيانات المدرسة الجديد. هل تتابع؟</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>مدرسة تجريبية</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>خطة زيارات للفصل كله يقترحها البرنامج، تراجعها ثم تعتمدها</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>على الخادم: %1 (%2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>هل تمت الزيارة المحددة، ومن حضرها، وما سجله كل زائر في نموذج الملاحظة (Ctrl+5)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>نموذج ملاحظة لكل زائر في كل زيارة صفية من الأسبوع المعروض</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>تغير جدول المدرسة منذ آخر تشغيل، وفي الحجوزات ما لم يعد يوافقه: %1.
هل تعرضها الآن؟</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>الأسبوع الحالي: Ctrl+T</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>لا أسبوع في هذا الفصل يضم اليوم أو يأتي بعده: أسابيعه كلها انتهت أو بلا تواريخ.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>اليوم</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>الأسبوع الحالي</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>الأسبوع الحالي (Ctrl+T)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <source>تنبيه</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>تحذير</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>سوف يقوم البرنامج بحذف هذه 
الاسترتيجية هل أنت متأكد من ذلك</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>سوف يقوم البرنامج بحذف هذه 
المتابعة الادارية هل أنت متأكد من ذلك</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>سوف يقوم البرنامج بحذف هذه 
الزيـارة هل أنت متأكد من ذلك</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>OutcomeCommand</name>
    <message>
        <source>الخيار --%1 مطلوب</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>رقم الحصة غير صحيح: %1 (من 0 إلى %2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>حالة غير معروفة: %1 (المتاح: %2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>سبب غير معروف: %1 (المتاح: %2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>السبب يُذكر للزيارة الفائتة أو المؤجلة وحدها</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>تاريخ غير صحيح: %1 (يُكتب سنة/شهر/يوم، مثل 1448/03/12)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>التاريخ يُذكر للزيارة التي تمت وحدها</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>لا يوجد في المدرسة جدول بالرقم %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>لا توجد زيارة محجوزة للمعلم %1 في الحصة %2 من الأسبوع «%3» في الفصل %4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ليس %1 من زائري هذه الزيارة (زائروها: %2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>، </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>الخياران --term و--output مطلوبان</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>الملف موجود: %1
لم يُستبدل؛ أضف الخيار --force لاستبداله.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>الأمر: talvoris outcome set أو talvoris outcome list</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>OutcomeEditor</name>
    <message>
        <source>تعذرت قراءة نتيجة الزيارة.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>لا توجد زيارة صفية محجوزة في هذه الحصة.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>اكتب تاريخ تنفيذ الزيارة سنة/شهر/يوم، مثل 1448/03/12.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>اختر سبب عدم تنفيذ الزيارة.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>لم تُحفظ نتيجة الزيارة.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>OutcomeQueries</name>
    <message>
        <source>لم يعد هذا الحجز موجودًا: ربما حذفه مستخدم آخر. لم يُحفظ شيء.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>OutcomeTable</name>
    <message>
        <source>لا ينطبق</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>مخطط لها</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>تمت</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>لم تتم</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>أُجّلت</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>غياب المعلم المزار</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>غياب الزائر</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>نشاط مدرسي</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>سبب آخر</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>الفصل الدراسي</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>الأسبوع</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>اليوم</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>التاريخ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>الحصة</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>الصف</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>المادة</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>المعلم المزار</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>الجدول</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>الخانة</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>الحالة</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>تاريخ التنفيذ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>السبب</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ملاحظة السبب</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>الزائر</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>حضر</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>نقاط القوة</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>التوصيات</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ملاحظة</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>نعم</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>لا</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>OutcomeWindow</name>
    <message>
        <source>نتيجة الزيارة</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>زيارة %1 — الصف %2، %3 — %4 %5، %6، %7</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>سنة/شهر/يوم</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>—</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ملاحظة على السبب</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>لا زائرين في هذا الحجز.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>الزائرون</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>حفظ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>إلغاء</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>حضر %1 الزيارة</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>بنود الملاحظة (1 ضعيف — 4 متميز)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 (بند موقوف)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>نقاط القوة</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>التوصيات</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ملاحظة</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>لم تُحفظ التغييرات على نتيجة الزيارة. هل تغلق النافذة دون حفظها؟</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>الحالة</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>تاريخ التنفيذ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>السبب</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PageLayout</name>
    <message>
        <source>صفحة %1 من %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PdfWriter</name>
    <message>
        <source>تعذر إنشاء الملف %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>تعذرت كتابة الملف %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PlanBookings</name>
    <message>
        <source>%1، %2 %3، %4: %5 له حجز في هذه الحصة</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PlanCommand</name>
    <message>
        <source>الخياران --term و--weeks مطلوبان</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>اكتب الأسابيع هكذا: --weeks &quot;الاسبوع الاول..الاسبوع الخامس&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>قيمة عددية غير صحيحة: --visits-per-teacher من 1 إلى 20، --visitors من 1 إلى 3، --max-per-week من 1 إلى 20، --time-limit من 1 إلى 3600</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>الخيار --specialty يأخذ required أو preferred أو ignored</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>لا يوجد في المدرسة جدول بالرقم %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>لم يُحجز شيء: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>لم يُحجز شيء؛ حجوزات تتعارض مع الخطة:
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>عدد الزيارات المحجوزة: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PlanFigures</name>
    <message>
        <source>المعلمون الذين اكتملت زياراتهم: %1 من %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>الزيارات المقترحة: %1 من %2 مطلوبة</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>مقاعد الزوار من تخصص المعلم المزار: %1 من %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>أكثر ما يزوره معلم واحد في الفصل: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>الخطة هي الأفضل الممكنة بهذه الشروط (وجدها الحل في %1 ث)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>لم يجد الحل خطة في الوقت المحدد (%1 ث): هذه خطة أولية غير محسنة؛ زد الوقت لخطة أفضل</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>تعذر على أداة الحل إكمال الخطة؛ هذه خطة تقريبية</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>، منها %1 بدل زيارات لم تتم أو أُجّلت</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>، والحد الأعلى الممكن %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>، والحد الأدنى الممكن %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>لم يثبت الحل أن الخطة هي الأفضل (%1 ث)؛ زد وقت الحل لخطة قد تكون أفضل</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PlanProblem</name>
    <message>
        <source>عدد الزوار في الزيارة من 1 إلى 3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>عدد الزيارات لكل معلم من 1 إلى 20</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>عدد الزيارات التي يقوم بها المعلم في الأسبوع من 1 إلى 20</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>تعذرت قراءة المعلمين وحصصهم من جدول المدرسة: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>لا يوجد في الفصل %1 أسبوع باسم «%2»</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>الأسبوع «%1» يأتي بعد «%2» في قائمة الأسابيع</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>لا تواريخ كاملة لأي أسبوع من الأسابيع المختارة</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>تعذرت قراءة الحجوزات: </source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PlanWindow</name>
    <message>
        <source>خطة الزيارات المقترحة</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> ث</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>من تخصصه إن أمكن</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>من تخصصه فقط</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>أي تخصص</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>حصص الاحتياط وقت فراغ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>إلى</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>الأسابيع (الفصل %1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>زيارات كل معلم في الفصل</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>زوار كل زيارة</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>أقصى زيارات يقوم بها معلم في الأسبوع</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>الزوار</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>وقت الحل</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>المعلم</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>لا يزار</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>لا يزور</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>اعتماد</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>الأسبوع</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>اليوم</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>التاريخ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>الحصة</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>الصف</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>المادة</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>المعلم المزار</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>اقتراح</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>إغلاق</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>يبحث الحل عن أفضل خطة…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>إلغاء</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>تعذر حفظ الخطة في قاعدة بيانات الزيارات، ولم يتغير شيء.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 إلى %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>الزيارة التي لم تتم تُحتسب كأنها تمت</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>دون هذا تُقترح للمعلم زيارة بدل كل زيارة سُجّلت أنها لم تتم أو أُجّلت</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>سيُحجز %1 في %2.
هل تعتمد الخطة؟</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>لم يُحجز شيء: حُجزت هذه الحصص بعد اقتراح الخطة. اقترح الخطة من جديد.
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>حُجزت زيارات الخطة، وعددها %1.
للتراجع عنها: استعد النسخة الاحتياطية %2 من نافذة النسخ الاحتياطية.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Planner</name>
    <message>
        <source>تعذرت قراءة الزيارات من قاعدة البيانات.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>تعذرت قراءة زيارات الأسبوع من قاعدة البيانات.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>تعذرت قراءة نتائج الزيارات من قاعدة البيانات.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PlanningAidCommands</name>
    <message>
        <source>الخيار --%1 مطلوب</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>رقم الحصة غير صحيح: %1 (من 0 إلى %2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>لا يوجد في المدرسة جدول بالرقم %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>لا يوجد في الفصل %1 أسبوع باسم: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>لا يوجد معلم بالاسم: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ليست الحصة %1 من حصص %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>الخياران --term و--output مطلوبان</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>صيغة غير معروفة: %1 (المتاح: docx, pdf)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>امتداد الملف يكون .docx أو .pdf أو .csv: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>الملف موجود: %1
لم يُستبدل؛ أضف الخيار --force لاستبداله.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>التقارير المتاحة: coverage, term</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PostgresStore</name>
    <message>
        <source>لا يستطيع البرنامج الاتصال بخوادم PostgreSQL على هذا الجهاز: ثبّت الحزمة libqt6sql6-psql.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ليس للمستخدم %1 حق %2 على %3 في مدرسة «%4». يمنحه مدير الخادم بالأمر:
GRANT %2 ON %3 TO %1;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ليس للمستخدم %1 حق إنشاء جداول مدرسة «%2». يمنحه مدير الخادم بالأمر:
%3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>تعذر الاتصال بخادم قاعدة البيانات %1:
%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>تعذر تجهيز جداول المدرسة «%1» على الخادم %2:
%3</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Program</name>
    <message>
        <source>تعذر إنشاء مجلد مؤقت للمدرسة النموذجية</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>تعذر نسخ ملفات المدرسة النموذجية إلى %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>تعذر حفظ مكان قاعدة بيانات المدرسة</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>لم يُحدَّد مكان قاعدة بيانات المدرسة (vbwintbl.mdb)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>تعذر حفظ الصورة: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>تم استيراد %1 من البيانات القديمة (%2).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>

أحدث نسخة احتياطية سليمة من %1، فيها %2 من الحجوزات و%3 من الأسابيع.
هل تضعها مكان قاعدة البيانات التالفة؟ (يبقى الملف التالف بجانبها)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>تعذر أخذ النسخة الاحتياطية اليومية.
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>
بقي مكان قاعدة بيانات المدرسة محفوظا، وسيُقرأ الملف من جديد في التشغيل القادم: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>تعذرت قراءة بيانات المدرسة:
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>بعض بيانات المدرسة خارج حدود البرنامج ولن تظهر:
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>سوف يتم اغلاق البرنامج الان ارجو اعادة تشغيل 
البرنامج مرة اخرى لاختيار مكان القاعدة الجديدة</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QtUserInterface</name>
    <message>
        <source>موافق</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>إلغاء</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RestoreWindow</name>
    <message>
        <source>النسخ الاحتياطية</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>التاريخ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>الأسابيع</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>الحجوزات</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>الملف</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>نسخة احتياطية الآن</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>استعادة النسخة المحددة</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>إغلاق</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>تالفة</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>تعذر أخذ النسخة الاحتياطية.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>اختر النسخة التي تريد استعادتها.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>لم تتم الاستعادة، ولم يتغير شيء.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>تمت الاستعادة.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ستحل النسخة المحددة محل كل الحجوزات والأسابيع الحالية، بعد أخذ نسخة احتياطية منها.
هل تريد الاستعادة؟</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SafetyBackup</name>
    <message>
        <source>لم يتغير شيء: تعذر أخذ نسخة احتياطية من قاعدة البيانات قبل هذا الأمر.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SavedFile</name>
    <message>
        <source>تعذر حفظ الملف %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>لا توجد مساحة كافية على القرص لحفظ الملف %1 (المتاح %2 كيلوبايت).</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SavedFileNotice</name>
    <message>
        <source>فتح</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>فتح المجلد</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>إغلاق</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>حُفظ «%1» في المجلد %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>حُفظ «%1» في المجلد %2، ولم يُعثر على برنامج يفتحه.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SchoolData</name>
    <message>
        <source>لم يُحدَّد مكان قاعدة بيانات المدرسة (vbwintbl.mdb)، أو لم يعد الملف موجودا</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>تعذرت قراءة بيانات المدرسة:
</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SchoolLookups</name>
    <message>
        <source>(فارغ)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>في المدرسة أكثر من 100 فصل؛ لم يُقرأ %1 منها</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>عدد حصص اليوم %1، ويعرض الجدول الحصص الثماني الأولى فقط</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>مواد برموز خارج المدى من 0 إلى 900 لم تُقرأ: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>حصص في مواضع خارج أيام الأسبوع لم تُعرض: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>تعذرت قراءة الجدول %1 من جدول المدرسة: %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SchoolSettings</name>
    <message>
        <source>تعذرت قراءة إعدادات المدرسة من قاعدة البيانات</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>المنطقة الزمنية %1 غير معروفة في هذا النظام</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>تعذر حفظ إعدادات المدرسة: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SchoolWeek</name>
    <message>
        <source>السبت</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>الأحد</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>الاثنين</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>الثلاثاء</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>الأربعاء</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>الخميس</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>الجمعة</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>الاحد</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>الاربعاء</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SearchableList</name>
    <message>
        <source>اكتب أي جزء من الاسم</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ServerAddress</name>
    <message>
        <source>عنوان قاعدة البيانات غير صالح: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>اسم المدرسة على الخادم غير صالح: «%1» (حتى 63 حرفا، ولا يبدأ بـ pg_ أو $، وليس information_schema).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>خيار الاتصال %1 في عنوان قاعدة البيانات غير معروف أو قيمته غير صالحة. الخيارات المقبولة: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>عنوان قاعدة البيانات غير صالح: %1
اكتبه هكذا: postgresql://المستخدم@الخادم:المنفذ/القاعدة</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>عنوان الخادم المحفوظ في إعدادات هذا الجهاز لا يُقرأ، فلم يُفتح شيء:
%1
ابدأه بعنوان صحيح (⁦talvoris --database postgresql://…⁩) واحفظه من نافذة الإعدادات.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>لا تكتب كلمة المرور في عنوان قاعدة البيانات: ضعها في الملف %1 لدى المستخدم.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SettingsEditor</name>
    <message>
        <source>اختر المنطقة الزمنية من القائمة، مثل Asia/Riyadh</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>اكتب مسار مجلد التصدير كاملا، أو اختره</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>مسار مجلد التصدير ملف وليس مجلدا</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>سيعمل البرنامج على قاعدة البيانات الجديدة من تشغيله التالي.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>تعذرت قراءة أسابيع الفصل، فلم تُحفظ الإعدادات.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>اكتب نص بند الملاحظة رقم %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>بند الملاحظة رقم %1 أطول من %2 حرفا</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>في بند الملاحظة رقم %1 حرف تحكم لا يُكتب</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>لا تبدأ %1 من أسابيع الفصل %2 يوم %3: ستُسمّى أيامها في الجدول والحجوزات الجديدة بأسماء غير أسمائها، ولا تتغير تواريخها.
هل تحفظ الإعدادات؟</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SettingsWindow</name>
    <message>
        <source>الإعدادات</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 إلى %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>اختيار…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>أيام الأسبوع الدراسي</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>مجلد حفظ المستندات</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>المنطقة الزمنية للمدرسة</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>حفظ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>إلغاء</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ملف PDF</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>طباعة (بعد المعاينة)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>أزرار التصدير تعطي</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>خادم قاعدة البيانات</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>اسم المدرسة على الخادم</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>أيام الأسبوع تسمي صفوف الجدول، واليوم الذي يكتب في كل حجز جديد، وأيام جداول الحصص المطبوعة؛ تواريخ الأسابيع المحفوظة لا تتغير.
خادم قاعدة البيانات يجمع حجوزات عدة أجهزة في مكان واحد؛ اتركه فارغا ليبقى الحجز في ملف هذا الجهاز. تُقرأ كلمة المرور من ملف كلمات المرور pgpass في مجلد المستخدم، ولا تُحفظ هنا.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ملف Word %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>عام</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>نموذج الملاحظة</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>إضافة بند</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>أعلى</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>أسفل</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>يُسأل كل بند مؤشر عليه في كل زيارة. لإيقاف بند أزل الإشارة عنه: تبقى إجاباته السابقة. لتعديل نص بند اضغط عليه مرتين أو F2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>افتح على الأسبوع الحالي</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>يفتح البرنامج على الأسبوع الذي يضم اليوم أو الذي يليه، لا على أول أسابيع الفصل (Ctrl+T يذهب إليه في أي وقت)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>StoreCopy</name>
    <message>
        <source>الجدول %1 ليس كما يعرفه البرنامج في أحد الطرفين.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SuggestionsWindow</name>
    <message>
        <source>اقتراح الزوار</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ضعه في أول قائمة زائر فارغة</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>املأ الزوار الثلاثة بأفضل ثلاثة</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>اختر المعلم المزار والأسبوع لتظهر الاقتراحات.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>تعذرت قراءة الجدول أو الحجوزات: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>من يمكنه زيارة %1 في %2: %3، الأنسب أولا.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>لا أحد متاح</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>عدد المتاحين %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>المعلم</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>التخصص</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>لماذا</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>حصص %1 هذا الأسبوع وعدد المعلمين المتاحين في كل منها. انقر حصة في الجدول (أو انقرها هنا نقرا مزدوجا) لترى من يزورها.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>الحصة</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>المتاحون</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>احجز الزيارة المستحقة بزوارها</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>يضع زوار الزيارة التي لم تتم في قوائم الزوار، ويحدد الحصة المختارة</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>له زيارات لم تتم أو أُجّلت (%1): الحصص التي يتاح فيها زوارها مذكورة في العمود الأخير.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>، </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>زيارة مستحقة يتاح زوارها</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>؛ </source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TeacherLessons</name>
    <message>
        <source>تعذرت قراءة حصص المعلم من جدول المدرسة.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TeacherSelection</name>
    <message>
        <source>لا يكون المعلم زائرا في حصته: %1 هو المعلم المزار.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>يوجد في جدول المدرسة أكثر من معلم بالاسم نفسه:
%1
تحفظ الزيارات باسم المعلم، فلا يميز البرنامج بين زيارات المعلمين الذين يحملون الاسم نفسه. غيّر الأسماء في برنامج الجداول ليتميز كل معلم.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TermAndWeek</name>
    <message>
        <source>تعذرت قراءة أسابيع الفصل من قاعدة البيانات.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> هذا الفصل الدراسي لم تسجل له اسابيع فى معارف</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Talvoris (الاصدار الرابع) هذا الاسبوع يبدا من تاريخ </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> وحتى تاريخ </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> لم تسجل تاريخ هذا الاسبوع فى معارف </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> هـ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 م: من %2 إلى %3</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TermReport</name>
    <message>
        <source>المحجوزة</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>المنفذة</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>الفائتة</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>المؤجلة</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>المخطط لها</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>الفصل كله</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>المجموع</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>الأسبوع</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>المادة</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>سبب عدم التنفيذ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>عدد الزيارات</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>لم يُذكر</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>معلمون لهم زيارة محجوزة</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>معلمون زيروا مرة على الأقل</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>الزائر</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>زيارات محجوزة له</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>زيارات قام بها</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>بند الملاحظة</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TermReportDocument</name>
    <message>
        <source>تقرير الزيارات للفصل</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>مدرسة %1، الفصل الدراسي %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>الزيارات الصفية</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>المجموع</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>المعلمون</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>العدد</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>لهم زيارة محجوزة</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>زيروا مرة على الأقل</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>أسباب عدم تنفيذ الزيارات</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>لم يُذكر</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>السبب</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>عدد الزيارات</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>حسب الأسبوع</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>الأسبوع</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>حسب المادة</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>المادة</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>الزيارات التي قام بها كل معلم</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>الزائر</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>زيارات محجوزة له</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>زيارات قام بها</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>بنود الملاحظة: توزيع إجابات المدرسة كلها</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>البند</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 يحتاج إلى تحسين، 2 مقبول، 3 جيد، 4 متميز</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TimetableDatabase</name>
    <message>
        <source>تعذر إنشاء مجلد مؤقت لنسخة قاعدة بيانات المدرسة</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>تعذر إنشاء نسخة قاعدة بيانات المدرسة</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>تعذر فتح نسخة قاعدة بيانات المدرسة</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>الجدول %1 في قاعدة بيانات المدرسة لا يحتوي على العمود %2: %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>العمود الثاني من الجدول SDBTBNMC ليس TBLNAM: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>تعذر تجهيز نسخة قاعدة بيانات المدرسة: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TimetableDocuments</name>
    <message>
        <source> جدول الاستاذ /  </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> جدول الصف  </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>تعذرت قراءة الجدول المدرسي.
</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>VisitCalendar</name>
    <message>
        <source>تعذرت قراءة الحجوزات: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>الصف %1 المادة %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>درس في الاستراتيجيات: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>متابعة إدارية: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>زيارة صفية: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>المعلم المزار: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>الإداري المتابع: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>الزائرون: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>، </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1، %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>تعذرت قراءة أوقات الحصص من قاعدة بيانات المدرسة: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1، %2، %3 (%4)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: التاريخ غير صالح &quot;%2&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: لا وقت للحصة %2 في جدول المدرسة</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>VisitDates</name>
    <message>
        <source>1- الزيارة لا تقتصر على التخصص بل هي عامة لجميع المعلمين .</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>2-  يتم الاحتفاظ بالجدول  والاستمارات في الملف المهني العام للمدرسة .</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>3- يعطى كل معلم نسخة من استمارة زائر</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>4-  أن تشمل الزيارة كامل الحصة .</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>5- الهدف من الزيارة تبادل الخبرات .</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>6-  يفضل أن توافق تنفيذ إحدى استراتيجيات التدريس .</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>VisitForms</name>
    <message>
        <source>البند</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 يحتاج إلى تحسين، 2 مقبول، 3 جيد، 4 متميز</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>الزائر</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>المعلم المزار</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>وكيل المدرسة</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>الاسم: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>نموذج زيارة صفية</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>مدرسة %1 — الفصل الدراسي %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 هـ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 هـ الموافق %2 م</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>الصف</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>المادة</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>الحصة</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>الأسبوع</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>اليوم</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>التاريخ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>نقاط القوة:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>التوصيات:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ملاحظة:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>التوقيع:

</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>VisitorSuggestions</name>
    <message>
        <source>التخصص نفسه</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>تخصص آخر</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>زياراته هذا الفصل: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>زاره هذا الفصل</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>لم يزره هذا الفصل</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>زياراته هذا الأسبوع: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>حصة احتياط</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>VisitsDatabase</name>
    <message>
        <source>تعذر إنشاء مجلد البيانات: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>لا يمكن الكتابة في مجلد البيانات: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>لا يمكن الكتابة في قاعدة بيانات الزيارات: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>تعذر فتح قاعدة بيانات الزيارات: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>قاعدة بيانات الزيارات تالفة أو لا يمكن الكتابة فيها: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>تعذر استيراد البيانات القديمة من %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>قاعدة بيانات الزيارات مستخدمة الآن في برنامج آخر: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>تعذر حفظ قاعدة بيانات الزيارات: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>تعذر وضع النسخة الاحتياطية %1 مكان قاعدة البيانات التالفة</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>تعذر إنشاء قاعدة بيانات الزيارات في %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>قاعدة بيانات الزيارات تالفة، ولم يكتب البرنامج فيها شيئا: %1
انسخ الملف لمن يصلحه، أو أعد نسخة احتياطية سليمة منه إلى مكانه.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>نسخة أخرى من البرنامج تجهز قاعدة بيانات الزيارات الآن: %1
انتظر حتى تنتهي، ثم أعد تشغيل البرنامج.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>
لم يُستورد شيء. انقل الملف %1 من مجلد البيانات أو أصلحه، ثم أعد المحاولة.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>WeekGenerator</name>
    <message>
        <source>التاريخ %1 غير موجود في تقويم أم القرى</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>عدد الأسابيع رقم من 1 إلى %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>اكتب أرقام أسابيع الإجازة مفصولة بفواصل، مثل 5,9</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>الأسبوع %1 بعد آخر أسبوع دراسي (%2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>للفصل %1 أسابيع من قبل (عددها %2)؛ لم يولد شيء. اختر استبدالها أو إضافة الجديدة بعد آخرها.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>آخر أسابيع الفصل %1 ينتهي في %2/%3/%4، والأسابيع الجديدة تبدأ قبل ذلك؛ لم يولد شيء حتى لا تتداخل الأسابيع.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>اكتب تاريخ %1 هجريا: سنة/شهر/يوم، مثل %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>التاريخ %1 يوافق %2، والأسبوع يبدأ يوم %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>الأسبوع الأول لا يستثنى: تاريخ البداية أول أيامه</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>WeekGeneratorDialog</name>
    <message>
        <source>توليد أسابيع الفصل</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>الفصل الدراسي</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>عدد الأسابيع الدراسية</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>أسابيع الإجازة</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>مثل 5,9</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>توليد</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>إلغاء</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> م</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>تحسب التواريخ بتقويم أم القرى. أسابيع الإجازة تعد من الأسبوع الأول (1) ولا يكتب لها أسبوع، وعدد الأسابيع لا يشملها.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>أول أيام الأسبوع الدراسي</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>أول يوم في الأسبوع الأول (هجري)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>WeekRules</name>
    <message>
        <source>في هذا الفصل أسبوع آخر بالاسم نفسه</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>الفصل الدراسي</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>اسم الأسبوع</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>يوم البداية</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>شهر البداية</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>سنة البداية</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>يوم النهاية</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>شهر النهاية</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>سنة النهاية</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>الفصل الدراسي رقم صحيح مثل 1 أو 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>اكتب اسم الأسبوع</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>اليوم رقم من 1 إلى 30</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>الشهر رقم من 1 إلى 12</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>السنة رقم من أربعة أرقام مثل 1447</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>اسم الأسبوع أطول من %1 حرفا</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>في اسم الأسبوع حرف تحكم لا يُكتب</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>WeeksCommand</name>
    <message>
        <source>الأسابيع المضافة إلى الفصل %1: %2، من %3 إلى %4.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: %2
لم يستورد شيء.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>
لم يستورد شيء.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>الأسابيع المستوردة من %1: %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>الأسابيع المصدرة إلى %1: %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>اكتب: talvoris weeks generate|import|export (أمر غير معروف: %1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>حدد ملف CSV واحدا: talvoris weeks %1 FILE.csv</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>الأمر generate لا يأخذ ملفا</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>الخيار --%1 مطلوب</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>الاستيراد يأخذ الفصول من الملف، بلا --term</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>تم استيراد %1 من البيانات القديمة (%2).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>
(--replace أو --append)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>
لم يولد شيء.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>اختر --replace أو --append، لا كليهما</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>الخيار --first-day للتوليد وحده، وقيمته saturday أو sunday</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>WeeksCsv</name>
    <message>
        <source>الملف ليس نصا بترميز UTF-8</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>السطر %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>سطر العناوين يجب أن يكون: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>علامة تنصيص غير مغلقة أو نص بعدها</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>تعذرت قراءة الملف %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>عدد حقوله %1، والمطلوب %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>WeeksEditor</name>
    <message>
        <source>هل تريد حذف «%1» من أسابيع الفصل %2؟</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>عدد أسابيع الملف: %1، للفصل %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>، </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>؛ </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>لم يحفظ شيء: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>لم يحفظ شيء: تعذرت قراءة الزيارات من قاعدة البيانات</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ليس في تقويم أم القرى</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>أتضيف الأسابيع المولدة بعد آخر أسبوع للفصل %1؟</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>
حجوزات هذا الأسبوع (%1) تبقى محفوظة، لكنها لن تظهر بعد حذفه.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>
تعذر عدّ حجوزات هذا الأسبوع؛ إن كانت له حجوزات فلن تظهر بعد حذفه.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>للفصل %1 أسابيع من قبل. أتستبدل بها الأسابيع المولدة؟
(إلغاء: لا تستبدل)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>
لم يستورد شيء.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>
وستحل محل أسابيع الفصل الموجودة الآن، وعددها %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>تغير اسم أسبوع له زيارات مسجلة، وستنتقل %1 من الزيارات والمتابعات إلى الاسم الجديد.
هل تريد الحفظ؟</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>تبدأ أسابيع الفصل %1 كلها يوم %2، والبرنامج يعد %3 أول أيام الأسبوع الدراسي.
هل يبدأ الأسبوع الدراسي في مدرستك يوم %2؟</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>
هل تستورد أسابيع الملف؟</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>WeeksStore</name>
    <message>
        <source>تعذرت قراءة أسابيع الفصول من قاعدة البيانات</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>أسبوع بلا اسم</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>الفصل %1، %2: %3 — %4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>تعذر حفظ الأسابيع في قاعدة البيانات، ولم يحفظ شيء</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>غيرت نسخة أخرى من البرنامج الأسابيع منذ فتحت النافذة؛ أغلقها وافتحها من جديد، ولم يحفظ شيء</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>WeeksWindow</name>
    <message>
        <source>أسابيع الفصل الدراسي</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>الفصل الدراسي</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>التواريخ هجرية بتقويم أم القرى؛ يترك الجزء فارغا إذا لم يعرف.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>إضافة أسبوع</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>حذف الأسبوع</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>توليد الأسابيع…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>استيراد من CSV…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>تصدير إلى CSV…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>حفظ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>إغلاق</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>تصدير الأسابيع</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>استيراد الأسابيع</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>صحح ما في عمود الملاحظة قبل الحفظ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>تغييرات لم تحفظ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>صدرت الأسابيع إلى %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>حفظت التغييرات</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>لم تحفظ التغييرات. هل تغلق النافذة وتتركها؟</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>↑ لأعلى</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>↓ لأسفل</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ترتيب بالتاريخ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>قائمة الأسابيع في البرنامج بهذا الترتيب</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>اسم الأسبوع</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>يوم
البداية</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>شهر
البداية</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>سنة
البداية</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>البداية
(ميلادي)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>يوم
النهاية</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>شهر
النهاية</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>سنة
النهاية</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>النهاية
(ميلادي)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ملاحظة</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>WelcomeDialog</name>
    <message>
        <source>مرحبا بك</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>مرحبا بك في Talvoris</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>خطط الزيارات الصفية المتبادلة أسبوعا بأسبوع من جدول مدرستك.
ابدأ بمدرسة نموذجية لتتعرف على البرنامج، أو أعدّ مدرستك: تختار ملف الجدول المدرسي (vbwintbl.mdb) ثم تضيف أسابيع الفصل (استيراد ملف، أو توليدها، أو كتابتها).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>جرّب المدرسة النموذجية</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>مدرسة تجريبية في مجلد مؤقت: بياناتك لا تُمس</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>أعدّ مدرستي</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
