#include "support/forms.h"

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QPageLayout>
#include <QPageSize>
#include <QPrintDialog>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScrollArea>
#include <QSpinBox>
#include <QTimer>

namespace velmora::test {

namespace {

/// What is chosen in the printer and page set-up, with a PDF file in place of a printer.
struct Choice {
    QString pdf;
    QPageLayout::Orientation orientation = QPageLayout::Portrait;
    int firstPage = 0; ///< With the last, the pages to print; none for all.
    int lastPage = 0;
    QPageSize::PageSizeId paper = QPageSize::A4;
};

/// A page of a PDF file: its size in points, and where each of its words stands.
struct PdfPage {
    QSizeF size;
    QList<std::pair<QString, QRectF>> words;

    QStringList sortedWords() const
    {
        QStringList texts;
        for (const auto& [text, box] : words)
            texts << text;
        texts.sort();
        return texts;
    }

    /// The boxes of one word, top to bottom.
    QList<QRectF> boxesOf(const QString& text) const
    {
        QList<QRectF> boxes;
        for (const auto& [word, box] : words) {
            if (word == text)
                boxes << box;
        }
        return boxes;
    }

    friend void PrintTo(const PdfPage& page, std::ostream* out)
    {
        *out << page.size.width() << " x " << page.size.height()
             << " pt: " << page.sortedWords().join(' ').toStdString();
    }
};

QList<PdfPage> pagesOf(const QString& pdf)
{
    static const QRegularExpression pattern(
        R"re(<page width="(.+?)" height="(.+?)">|<word xMin="(.+?)" yMin="(.+?)" xMax="(.+?)" yMax="(.+?)">(.+?)</word>)re");
    QList<PdfPage> pages;
    for (const auto& match : pattern.globalMatch(readPdf("pdftotext", {"-bbox", pdf, "-"}))) {
        const auto number = [&](int group) { return match.captured(group).toDouble(); };
        if (match.hasCaptured(1))
            pages.append({QSizeF(number(1), number(2)), {}});
        else
            pages.last().words.append(
                {match.captured(7), QRectF(QPointF(number(3), number(4)), QPointF(number(5), number(6)))});
    }
    return pages;
}

constexpr double pointsPerMillimetre = 72 / 25.4;

class PrinterSetUp : public ProgramTest {
protected:
    static QScrollArea& view(const Window& preview) { return preview.find<QScrollArea>("QRPreview1"); }

    static bool showsLandscape(const Window& preview)
    {
        const QWidget& sheet = *view(preview).widget();
        return sheet.width() > sheet.height();
    }

    /// The words on each page that the preview shows, sorted; it is left on the last page.
    static QList<QStringList> shownPages(const Window& preview)
    {
        QList<QStringList> pages;
        preview.click("ToolButton5");
        do {
            QStringList words = paintedTexts(*view(preview).widget()).join(' ').split(' ', Qt::SkipEmptyParts);
            words.sort();
            pages << words;
            preview.click("ToolButton7");
        } while (!preview.text("Position").startsWith(QString("第 %1 页").arg(pages.size())));
        return pages;
    }

    /// Through the real dialog and its page set-up, as a user chooses them.
    static void setUp(const Window& preview, const Choice& choice)
    {
        bool hasChosen = false;
        QTimer answer;
        QObject::connect(&answer, &QTimer::timeout, [&] {
            QWidget* dialog = QApplication::activeModalWidget();
            if (!dialog || (!dialog->inherits("QPrintDialog") && !dialog->inherits("QPrintPropertiesDialog")))
                return;
            if (dialog->inherits("QPrintPropertiesDialog")) {
                auto* papers = dialog->findChild<QComboBox*>("pageSizeCombo");
                for (int paper = 0; paper < papers->count(); ++paper) {
                    if (papers->itemData(paper).value<QPageSize>().id() == choice.paper)
                        papers->setCurrentIndex(paper);
                }
                const bool isLandscape = choice.orientation == QPageLayout::Landscape;
                dialog->findChild<QRadioButton*>(isLandscape ? "landscape" : "portrait")->click();
                qobject_cast<QDialog*>(dialog)->accept();
            } else if (hasChosen) {
                qobject_cast<QDialog*>(dialog)->accept();
            } else {
                auto* printers = dialog->findChild<QComboBox*>("printers");
                printers->setCurrentIndex(printers->count() - 1);
                dialog->findChild<QLineEdit*>("filename")->setText(choice.pdf);
                dialog->findChild<QRadioButton*>(choice.firstPage ? "printRange" : "printAll")->setChecked(true);
                if (choice.firstPage) {
                    dialog->findChild<QSpinBox*>("from")->setValue(choice.firstPage);
                    dialog->findChild<QSpinBox*>("to")->setValue(choice.lastPage);
                }
                hasChosen = true;
                QMetaObject::invokeMethod(dialog->findChild<QWidget*>("properties"), "click", Qt::QueuedConnection);
            }
        });
        answer.start(10);
        preview.click("ToolButton10");
    }

    /// Clicks 打印, and says whether that asked for a set-up first, which it then cancels.
    static bool asksWhenPrinting(const Window& preview)
    {
        bool asked = false;
        QTimer answer;
        QObject::connect(&answer, &QTimer::timeout, [&] {
            if (auto* dialog = qobject_cast<QPrintDialog*>(QApplication::activeModalWidget())) {
                asked = true;
                dialog->reject();
            }
        });
        answer.start(10);
        preview.click("ToolButton11");
        return asked;
    }

    /// Prints at once, with the set-up that the preview was given, and reads what it printed.
    QList<PdfPage> printedAtOnce(const Window& preview, const QString& pdf)
    {
        QFile::remove(pdf);
        EXPECT_FALSE(asksWhenPrinting(preview));
        return pagesOf(pdf);
    }

    static QList<QStringList> sortedWords(const QList<PdfPage>& pages)
    {
        QList<QStringList> words;
        for (const PdfPage& page : pages)
            words << page.sortedWords();
        return words;
    }
};

constexpr QSizeF a4Landscape(297 * pointsPerMillimetre, 210 * pointsPerMillimetre);

MATCHER_P(IsAbout, size, "")
{
    return std::abs(arg.width() - size.width()) < 1 && std::abs(arg.height() - size.height()) < 1;
}

} // namespace

TEST_F(PrinterSetUp, StaysWithItsReportInEveryPreviewUntilTheUserChoosesAnother)
{
    // On A4 landscape 26 rows fit on the first page and 27 on each other one: four pages.
    for (int serial = 1; serial <= 85; ++serial)
        office.addProperty(QString("FC20240315%1").arg(serial, 4, 10, QChar('0')));
    logIn();
    const QString listPdf = office.path("list.pdf");
    mainForm().click("BitBtn4");
    Window preview = previews().first();
    setUp(preview, {listPdf, QPageLayout::Landscape, 2, 3});
    EXPECT_TRUE(showsLandscape(preview));
    EXPECT_THAT(preview.text("Position"), Holds("共 4 页"));
    const QList<QStringList> shown = shownPages(preview);
    preview.close();

    // The next preview of the list, from the desktop or from another window that prints it, prints at once as set up.
    for (const auto& print : std::vector<std::function<void()>>{[] { mainForm().click("BitBtn4"); },
                                                                [this] { open("N8").click("SpeedButton5"); }}) {
        print();
        preview = previews().first();
        EXPECT_TRUE(showsLandscape(preview));
        EXPECT_THAT(preview.text("Position"), Holds("共 4 页"));
        const QList<PdfPage> pages = printedAtOnce(preview, listPdf);
        EXPECT_THAT(pages, Each(testing::Field(&PdfPage::size, IsAbout(a4Landscape))));
        EXPECT_EQ(sortedWords(pages), shown.mid(1, 2));
        preview.close();
    }

    // Another report has a set-up of its own, and the list keeps its one when that is chosen.
    front().close();
    const Window posters = open("N11");
    posters.click("SpeedButton3");
    const Window cards = previews().first();
    EXPECT_FALSE(showsLandscape(cards));
    const QString cardsPdf = office.path("cards.pdf");
    setUp(cards, {cardsPdf});
    EXPECT_THAT(printedAtOnce(cards, cardsPdf), SizeIs(17));
    posters.click("SpeedButton2");
    const Window list = previews()[&previews()[0].widget() == &cards.widget() ? 1 : 0];
    EXPECT_TRUE(showsLandscape(list));
    EXPECT_THAT(printedAtOnce(list, listPdf), SizeIs(2));

    // Set up again, in one of two previews of the report, it holds in both.
    cards.close();
    posters.click("SpeedButton2");
    const Window other = previews()[&previews()[0].widget() == &list.widget() ? 1 : 0];
    setUp(other, {listPdf});
    EXPECT_FALSE(showsLandscape(list));
    EXPECT_THAT(list.text("Position"), Holds("共 3 页"));
    EXPECT_THAT(printedAtOnce(list, listPdf), SizeIs(3));
}

TEST_F(PrinterSetUp, IsOneForTheContractListUnderBothItsTitles)
{
    logIn();
    const Window query = open("N13");
    query.click("SpeedButton3");
    Window preview = previews().first();
    setUp(preview, {office.path("contracts.pdf"), QPageLayout::Landscape});
    preview.close();
    query.close();
    open("N9").click("SpeedButton11");
    preview = previews().first();
    EXPECT_THAT(paintedTexts(*view(preview).widget()), Contains("成交信息"));
    EXPECT_TRUE(showsLandscape(preview));
}

TEST_F(PrinterSetUp, AsksAgainWhenTheChosenPagesAreNotInTheReport)
{
    for (int serial = 1; serial <= 85; ++serial)
        office.addProperty(QString("FC20240315%1").arg(serial, 4, 10, QChar('0')));
    logIn();
    mainForm().click("BitBtn4");
    Window preview = previews().first();
    setUp(preview, {office.path("list.pdf"), QPageLayout::Portrait, 3, 3});
    preview.close();
    mainForm().type("Edit1", "没有这套房");
    mainForm().click("SpeedButton1");
    mainForm().click("BitBtn4");
    preview = previews().first();
    EXPECT_TRUE(asksWhenPrinting(preview));
}

TEST_F(PrinterSetUp, LaysTheListOutOnThePaperChosenAsThePreviewShowsIt)
{
    for (int serial = 1; serial <= 85; ++serial)
        office.addProperty(QString("FC20240315%1").arg(serial, 4, 10, QChar('0')));
    logIn();
    // Paper narrower than A4 takes the pages of A4 drawn smaller; on any other each page holds what its height holds.
    const std::vector<std::tuple<QPageSize::PageSizeId, QPageLayout::Orientation, int>> papers{
        {QPageSize::A4, QPageLayout::Landscape, 4},
        {QPageSize::A5, QPageLayout::Portrait, 3},
        {QPageSize::Letter, QPageLayout::Portrait, 3},
        {QPageSize::A3, QPageLayout::Portrait, 2},
    };
    for (const auto& [paper, orientation, pageCount] : papers) {
        const QString name = QPageSize(paper).key() + (orientation == QPageLayout::Landscape ? " landscape" : "");
        mainForm().click("BitBtn4");
        const Window preview = previews().first();
        const QString pdf = office.path("list.pdf");
        setUp(preview, {.pdf = pdf, .orientation = orientation, .paper = paper});
        const QList<QStringList> shown = shownPages(preview);
        const QList<PdfPage> pages = printedAtOnce(preview, pdf);
        EXPECT_THAT(pages, SizeIs(pageCount)) << name.toStdString();
        EXPECT_EQ(sortedWords(pages), shown) << name.toStdString();

        const QSizeF sheet = QPageLayout(QPageSize(paper), orientation, {}).fullRect(QPageLayout::Point).size();
        const double bottomMargin
            = 10 * pointsPerMillimetre * std::min(1.0, sheet.width() / (210 * pointsPerMillimetre));
        for (const PdfPage& page : pages) {
            EXPECT_THAT(page.size, IsAbout(sheet)) << name.toStdString();
            for (const auto& [word, box] : page.words)
                EXPECT_LT(box.bottom(), sheet.height() - bottomMargin + 1)
                    << name.toStdString() << " " << word.toStdString();
        }
        preview.close();
    }
}

TEST_F(PrinterSetUp, LaysThePostersOutOnLandscapePaperAsThePreviewShowsThem)
{
    // Three cards of 170.1 by 55 mm fit on A4 landscape, five on portrait.
    for (int serial = 1; serial <= 7; ++serial)
        office.addProperty(QString("FC20240310000%1").arg(serial), {{"出售", true}});
    logIn();
    const Window posters = open("N11");
    posters.click("SpeedButton4");
    const Window preview = previews().first();
    EXPECT_THAT(preview.text("Position"), Holds("共 2 页"));
    const QString pdf = office.path("cards.pdf");
    setUp(preview, {pdf, QPageLayout::Landscape});
    EXPECT_TRUE(showsLandscape(preview));
    EXPECT_THAT(preview.text("Position"), Holds("第 1 页，共 3 页"));

    const QList<QStringList> shown = shownPages(preview);
    const QList<PdfPage> pages = printedAtOnce(preview, pdf);
    ASSERT_THAT(pages, SizeIs(3));
    EXPECT_EQ(sortedWords(pages), shown);
    EXPECT_THAT(pages, Each(testing::Field(&PdfPage::size, IsAbout(a4Landscape))));
    const QList<QRectF> headings = pages[0].boxesOf("售");
    ASSERT_THAT(headings, SizeIs(3));
    for (int card = 0; card < 3; ++card) {
        // Full size, at the margins: 20 mm on the left, 10 mm at the top, and 55 mm from one card to the next.
        EXPECT_NEAR(headings[card].top(), headings[0].top() + card * 55 * pointsPerMillimetre, 0.5) << card;
        EXPECT_GT(headings[card].left(), 20 * pointsPerMillimetre + 170.1 / 2 * pointsPerMillimetre);
        EXPECT_LT(headings[card].right(), 20 * pointsPerMillimetre + 170.1 * pointsPerMillimetre);
    }
    EXPECT_NEAR(headings[0].top(), (10 + 3.2) * pointsPerMillimetre, 3 * pointsPerMillimetre);
}

} // namespace velmora::test
