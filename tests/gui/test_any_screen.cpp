// The main window on a laptop's screen and a desktop's, at 100 %, 125 %
// and 150 % display scaling: it lies within the screen's free area and
// every control can be brought into view. Each screen and scale is a
// process of its own (Qt takes the scale once, at start), on an offscreen
// screen of that size.
#include "TestSupport.h"

#include "gui/MainWindow.h"

#include <QApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QtTest>
#include <cstdio>

namespace {

// In the child: the window placed on the screen, then each control
// scrolled to; what lies outside is printed, and the status says whether
// anything did.
int checkScreen(const QString &pictureFile)
{
    School school;
    MainWindow window(school.p(), school.ui);
    window.render();
    const QRect available = QGuiApplication::primaryScreen()->availableGeometry();
    window.placeWithin(available);
    window.show();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    QCoreApplication::processEvents();
    int outside = 0;
    if (!available.contains(window.frameGeometry())) {
        std::fprintf(stderr, "window %d,%d %dx%d outside the screen\n", window.x(), window.y(), window.width(),
                     window.height());
        ++outside;
    }
    window.grab().save(pictureFile);
    // Each control is seen whole at some place of the scroll bars (the
    // bars walked in steps, both ways).
    QWidget *viewport = window.scrollArea()->viewport();
    QScrollBar *across = window.scrollArea()->horizontalScrollBar(), *down = window.scrollArea()->verticalScrollBar();
    QList<QWidget *> unseen;
    for (QWidget *control : window.form()->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly))
        if (!control->isHidden() && !control->objectName().isEmpty())
            unseen << control;
    constexpr int Step = 8;
    for (int h = across->minimum(); h <= across->maximum() + Step - 1; h += Step) {
        across->setValue(std::min(h, across->maximum()));
        for (int v = down->minimum(); v <= down->maximum() + Step - 1; v += Step) {
            down->setValue(std::min(v, down->maximum()));
            const QRect shown(viewport->mapToGlobal(QPoint()), viewport->size());
            unseen.removeIf([&](const QWidget *control) {
                const QRect onScreen(control->mapToGlobal(QPoint()), control->size());
                return shown.contains(onScreen) && available.contains(onScreen);
            });
        }
    }
    for (const QWidget *control : std::as_const(unseen)) {
        std::fprintf(stderr, "%s cannot be brought into view\n", qPrintable(control->objectName()));
        ++outside;
    }
    return outside == 0 ? 0 : 1;
}

} // namespace

class AnyScreenTest : public QObject
{
    Q_OBJECT

private slots:
    void everyControlWithinReach_data()
    {
        QTest::addColumn<QSize>("screen");
        QTest::addColumn<QString>("scale");
        for (const QSize screen : {QSize(1366, 768), QSize(1920, 1080)})
            for (const QString scale : {"1", "1.25", "1.5"})
                QTest::addRow("%dx%d at %s", screen.width(), screen.height(), qPrintable(scale)) << screen << scale;
    }

    void everyControlWithinReach()
    {
        QFETCH(QSize, screen);
        QFETCH(QString, scale);
        QTemporaryDir folder;
        // The offscreen platform's screen, as a laptop's is.
        const QString config = folder.filePath("screen.json");
        QFile file(config);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(QJsonDocument(QJsonObject{{"screens", QJsonArray{QJsonObject{{"name", "laptop"},
                                                                                {"x", 0},
                                                                                {"y", 0},
                                                                                {"width", screen.width()},
                                                                                {"height", screen.height()},
                                                                                {"logicalDpi", 96},
                                                                                {"dpr", 1}}}}})
                       .toJson());
        file.close();
        const QString picture = QDir::temp().filePath(
            QStringLiteral("talvoris-screen-%1x%2-%3.png").arg(screen.width()).arg(screen.height()).arg(scale));
        QProcess child;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("QT_QPA_PLATFORM", "offscreen:configfile=" + config);
        environment.insert("QT_SCALE_FACTOR", scale);
        child.setProcessEnvironment(environment);
        child.start(QCoreApplication::applicationFilePath(), {"--check-screen", picture});
        QVERIFY(child.waitForFinished(60000));
        const QString said = QString::fromUtf8(child.readAllStandardError());
        QVERIFY2(child.exitStatus() == QProcess::NormalExit && child.exitCode() == 0, qPrintable(said));
    }
};

int main(int argc, char **argv)
{
    if (argc > 2 && qstrcmp(argv[1], "--check-screen") == 0) {
        QApplication app(argc, argv);
        return checkScreen(QString::fromLocal8Bit(argv[2]));
    }
    QApplication app(argc, argv);
    AnyScreenTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_any_screen.moc"
