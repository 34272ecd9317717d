#include "common/printing/PrintRTFWordWrap.h"
#include "common/printing/QtPrinter.h"
#include "common/printing/tests/PrintableBox.h"
#include "tests/support/PdfText.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QPrinterInfo>
#include <QRegularExpression>
#include <QThread>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace {

// The queue of the tests' own print scheduler (scripts/print-scheduler.sh) writes each job's
// document into the folder its device names, "pdffile:FOLDER"; empty for any other queue.
QString outputFolder(const QString& printerName) {
    bool ok = false;
    const QString devices =
        QString::fromUtf8(runTool(QStringLiteral("lpstat"), {"-v", printerName}, &ok));
    static const QRegularExpression device(QStringLiteral("pdffile:(\\S+)"));
    const auto match = device.match(devices);
    return ok && match.hasMatch() ? match.captured(1) : QString();
}

// The document arrives whole (the queue renames it into place), named after the job's title.
QString waitForPdf(const QString& folder, const QString& token, int timeoutMs) {
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < timeoutMs) {
        const QStringList found =
            QDir(folder).entryList({QStringLiteral("*%1*.pdf").arg(token)}, QDir::Files);
        if (!found.isEmpty()) {
            return QDir(folder).filePath(found.first());
        }
        QThread::msleep(100);
    }
    return {};
}

// The last lines of the scheduler's log, to say why no job arrived.
std::string schedulerLog() {
    QFile log(QStringLiteral(TAVRIN_BIN_DIR "/../print/log/error_log"));
    if (!log.open(QIODevice::ReadOnly | QIODevice::Text)) {
        return "(the print scheduler wrote no log)";
    }
    const QStringList lines = QString::fromUtf8(log.readAll()).split(u'\n');
    return "the print scheduler's log ends:\n" +
           lines.mid(std::max(0, int(lines.size()) - 20)).join(u'\n').toStdString();
}

TEST(CupsPrinting, AJobOnTheDefaultPrinterArrivesWithEveryPage) {
    if (qEnvironmentVariableIsEmpty("CUPS_SERVER")) {
        GTEST_SKIP() << "the tests' own print scheduler is not running (scripts/test.sh starts it)";
    }
    ASSERT_GE(PrinterCount(), 1) << schedulerLog();
    const QPrinterInfo queue = QPrinterInfo::defaultPrinter();
    ASSERT_FALSE(queue.isNull()) << schedulerLog();
    const QString folder = outputFolder(queue.printerName());
    ASSERT_FALSE(folder.isEmpty()) << "the default printer is not the tests' PDF queue";
    const QString token = QStringLiteral("printcheck%1x%2")
                              .arg(QCoreApplication::applicationPid())
                              .arg(QDateTime::currentMSecsSinceEpoch());
    QtPrinter printer(token);
    ASSERT_TRUE(printer.Print(QStringLiteral("First page")));
    ASSERT_NE(printer.Painter(), nullptr);
    // Text for a little more than one page inside inch margins, then one more page.
    const int lines = (printer.Height() - 2 * 1440) / 300 + 10;
    PrintableBox box(numberedParagraphs(lines, 2));
    PrintRTFRect(printer, box, 1440, 1440, 1440, 1440, static_cast<float>(printer.Width()),
                 static_cast<float>(printer.Height()));
    EXPECT_TRUE(printer.NewPage());
    EXPECT_TRUE(printer.Print(QStringLiteral("Last page")));
    EXPECT_TRUE(printer.EndDoc());
    EXPECT_GE(box.passes, 2);

    const QString pdf = waitForPdf(folder, token, 60000);
    ASSERT_FALSE(pdf.isEmpty()) << "no PDF arrived from the queue; " << schedulerLog();
    const QString info = QString::fromUtf8(runTool(QStringLiteral("pdfinfo"), {pdf}));
    QFile::remove(pdf);
    static const QRegularExpression pagesLine(QStringLiteral("Pages:\\s+(\\d+)"));
    const auto pages = pagesLine.match(info);
    ASSERT_TRUE(pages.hasMatch()) << info.toStdString();
    EXPECT_EQ(pages.captured(1).toInt(), box.passes + 1);
    static const QRegularExpression sizeLine(QStringLiteral("Page size:\\s+([\\d.]+) x ([\\d.]+)"));
    const auto size = sizeLine.match(info);
    ASSERT_TRUE(size.hasMatch());
    EXPECT_NEAR(size.captured(1).toDouble() * 20, printer.Width(), 40);
    EXPECT_NEAR(size.captured(2).toDouble() * 20, printer.Height(), 40);
}

} // namespace
