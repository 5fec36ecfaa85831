/*
 * Shows pages of diagrams as a zoomable, scrollable picture and sends them to a printer, the
 * clipboard or a file. The entries and settings come from the finder window, and drawOn turns them
 * into shapes for whichever target it is given. The screen goes through drawPage, while printing,
 * PDF and SVG reach drawOn through the callback made by pageDrawing. StopDrawing is the shared
 * signal that ends a run: the Stop item, the Escape handler and hiding the window raise it, and
 * whoever starts a drawing must clear it first.
 */
#include "windows/pages/diagram_window.h"

#include "base/number_range.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QPainter>
#include <QPrinter>
#include <QScreen>
#include <QShowEvent>
#include <cmath>
#include <filesystem>

#include "base/run_control.h"
#include "base/text.h"
#include "platform/qt_text.h"
#include "platform/twips.h"
#include "windows/shared/escape_stops.h"

namespace velmo {

namespace {

constexpr int kDesignWidth = 900, kDesignHeight = 680;
constexpr int kScrollStepTwips = 10;  // a scroll bar moves the picture by steps of 10 twips
constexpr int kScrollBarThickness = 16;
// Zooms beyond this would ask for pictures larger than memory holds.
constexpr int kMaxZoom = 10;
constexpr const char* kPrintingCaption = "Printing";
constexpr const char* kPdfName = "untitled.pdf";

}  // namespace

// The opaque attribute tells Qt not to erase the background before painting, so paintEvent has to
// cover the whole widget itself. That is why it fills with white before drawing the image, which
// is still empty until the first page is drawn.
PagePicture::PagePicture(QWidget* parent) : QWidget(parent) {
    setObjectName("Picture1");
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void PagePicture::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
    painter.drawImage(0, 0, image_);
}

DiagramWindow::DiagramWindow(const WindowContext& context, QWidget* frame)
    : ProgramWindow(kFormName, context, frame),
      menus_(this, controls_),
      target_(&services().prompts) {
    // Qt::Window makes this a window of its own even when it has a parent.
    setWindowFlags(Qt::Window);
    setWindowTitle("Grafici e intavolature");
    menuBar_ = new QMenuBar(this);
    client = new QWidget(this);
    client->setObjectName("client");
    Picture1 = new PagePicture(client);
    Picture2 = new QWidget(this);
    Picture2->setObjectName("Picture2");
    Picture2->hide();
    HScroll1 = new QScrollBar(Qt::Horizontal, client);
    HScroll1->setObjectName("HScroll1");
    VScroll1 = new QScrollBar(Qt::Vertical, client);
    VScroll1->setObjectName("VScroll1");
    Label1 = new QLabel(this);
    Label1->setObjectName("Label1");
    Label1->hide();
    buildMenus();
    connectMenus();
    // Both bars lead to the same slot, which reads the two values afresh and needs no argument
    // from the signal.
    connect(HScroll1, &QScrollBar::valueChanged, this, &DiagramWindow::placePicture);
    connect(VScroll1, &QScrollBar::valueChanged, this, &DiagramWindow::placePicture);
    QSize screen = QGuiApplication::primaryScreen()->availableSize();
    resize(QSize(kDesignWidth, kDesignHeight).boundedTo(screen));
}

// The second argument is the key by which item() and menu() find an entry in connectMenus and
// drawPage, so a changed name must be changed there too. Stop sits directly on the bar, outside
// the two menus that drawPage disables, and so stays available during a drawing.
void DiagramWindow::buildMenus() {
    MenuTree& m = menus_;
    QMenu* file = m.addMenu(nullptr, "file", "File");
    m.addItem(file, "Stampa", "Stampa");
    QMenu* printSettings = m.addMenu(file, "ImpostazioniStampa", "ImpostazioniStampa");
    m.addItem(printSettings, "ZoomStampa", "Zoom...");
    QMenu* image = m.addMenu(nullptr, "Immagine", "Immagine");
    m.addItem(image, "MemorizzaInClipboard", "MemorizzaInClipboard");
    m.addItem(image, "SalvaImmagine", "SalvaImmagine...");
    m.addItem(image, "Refresh", "&Refresh");
    QMenu* properties = m.addMenu(nullptr, "ProprietàImmagine", "ProprietàImmagine");
    m.addItem(properties, "ProssimaPagina", "&ProssimaPagina");
    m.addItem(properties, "Zoom", "Zoom...");
    m.addBarItem("StopDisegno", "&Stop");
    menuBar_->addActions(QList<QAction*>(m.barActions().begin(), m.barActions().end()));
}

void DiagramWindow::connectMenus() {
    auto on = [this](const QString& name, void (DiagramWindow::*command)()) {
        connect(item(name), &QAction::triggered, this, command);
    };
    // The desktop's keys: Ctrl+P prints, Ctrl+S saves the picture.
    item("Stampa")->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_P));
    item("SalvaImmagine")->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_S));
    on("Stampa", &DiagramWindow::Stampa);
    on("ZoomStampa", &DiagramWindow::ZoomStampa);
    on("MemorizzaInClipboard", &DiagramWindow::MemorizzaInClipboard);
    on("SalvaImmagine", &DiagramWindow::SalvaImmagine);
    on("Refresh", &DiagramWindow::Refresh);
    on("ProssimaPagina", &DiagramWindow::ProssimaPagina);
    on("Zoom", &DiagramWindow::zoomCommand);
    connect(item("StopDisegno"), &QAction::triggered, this, [this] { StopDrawing = true; });
}

// Both zooms go back to 1 on each load, while Page keeps its value. The result passes on what
// applyLanguage reported.
bool DiagramWindow::load() {
    bool rebuilt = applyLanguage();
    Zoom = 1;
    PrintZoom = 1;
    FinderLink* finder = windows().finder();
    if (finder && finder->diagramSource().fullScreen)
        setWindowState(windowState() | Qt::WindowMaximized);
    return rebuilt;
}

void DiagramWindow::showEvent(QShowEvent* event) {
    ProgramWindow::showEvent(event);
    // A spontaneous show event comes from the window system, as when a minimised window is
    // restored. The image still exists then, so only a show requested by the program draws the
    // page.
    if (!event->spontaneous())
        drawPage();
}

void DiagramWindow::hideEvent(QHideEvent* event) {
    // There is no test for spontaneous events here: a hide by the window system ends a running
    // drawing as well.
    StopDrawing = true;
    ProgramWindow::hideEvent(event);
}

void DiagramWindow::resizeEvent(QResizeEvent* event) {
    ProgramWindow::resizeEvent(event);
    int bar = menuBar_->sizeHint().height();
    menuBar_->setGeometry(0, 0, width(), bar);
    client->setGeometry(0, bar, width(), height() - bar);
    layoutScrollBars();
}

// Stampa and the PDF branch of SalvaImmagine ask this before they start, so that an empty page is
// answered with a message instead of a document.
bool DiagramWindow::hasPositions() const {
    FinderLink* finder = windows().finder();
    if (!finder || !state().drawAll)
        return false;
    DiagramSource source = finder->diagramSource();
    return HasDiagrams(source.entries, source.settings);
}

// Without a finder, or with drawAll unset, nothing is drawn and an empty layout is returned. The
// Escape handler lives only as long as this call, and BudgetedRun watches the same StopDrawing
// flag that the handler sets.
PageLayout DiagramWindow::drawOn(DrawingTarget& target, int page, double width, double height) {
    FinderLink* finder = windows().finder();
    if (!finder || !state().drawAll)
        return {};
    DiagramSource source = finder->diagramSource();
    EscapeStops escape(this, [this] { StopDrawing = true; });
    BudgetedRun run(services().clock, StopDrawing);
    return DrawDiagramPage(
        source.entries, page, source.settings, state().instrument, width, height, target.metrics(),
        [&](const std::vector<PictureShape>& diagram) {
            // Shapes arrive one diagram at a time, and the update after each lets the picture on
            // screen grow while the page is still being worked out.
            target.drawShapes(diagram);
            Picture1->update();
        },
        run);
}

// The page is as wide as the screen (in twips) and shown on a picture of the
// screen's width, Zoom times enlarged.
void DiagramWindow::drawPage() {
    // A call that arrives during a drawing is dropped, not queued. Letting it through would
    // replace the image that target_ is still drawing on.
    if (drawing_)
        return;
    drawing_ = true;
    // Printing uses the same target_ and StopDrawing, and a change of page or zoom would alter
    // values in use, so both menus stay disabled until the drawing ends.
    menu("file")->setEnabled(false);
    menu("ProprietàImmagine")->setEnabled(false);
    StopDrawing = false;
    int screenWidth = QGuiApplication::primaryScreen()->size().width();
    double width = PixelsToTwips(screenWidth);
    double height = width * kPreviewPageProportion;
    QSize picture(screenWidth, int(std::lround(screenWidth * kPicturePageProportion)));
    // Zoom enlarges only the image; the page's width and height in twips stay the same, so the
    // layout does not change. Both sides are multiplied, so Zoom 10 needs a hundred times the
    // pixels of Zoom 1.
    Picture1->image() =
        QImage(FitPreview(picture, width, height).size * Zoom, QImage::Format_RGB32);
    // The widget takes the image's size because the scroll ranges and the placing are computed
    // from Picture1's size.
    Picture1->resize(Picture1->image().size());
    layoutScrollBars();
    if (target_.BeginDrawing(Picture1->image(), false, width, height)) {
        layout_ = drawOn(target_, Page, width, height);
        target_.EndDrawing();
    }
    // If BeginDrawing fails, layout_ still holds the previous result and the page count stays with
    // it.
    PageCount = layout_.pageCount;
    VScroll1->setFocus();
    layoutScrollBars();
    Picture1->update();
    menu("file")->setEnabled(true);
    menu("ProprietàImmagine")->setEnabled(true);
    drawing_ = false;
}

void DiagramWindow::layoutScrollBars() {
    QSize area = client->size();
    QSize picture = Picture1->size();
    HScroll1->setGeometry(0, area.height() - kScrollBarThickness, area.width(),
                          kScrollBarThickness);
    VScroll1->setGeometry(area.width() - kScrollBarThickness, 0, kScrollBarThickness,
                          area.height());
    // The range is the overhang in scroll steps: at 15 twips to the pixel, 200 pixels too many are
    // 3000 twips, a maximum of 300. Lowering the maximum can clamp a bar's value and so call
    // placePicture early; the call at the end places the picture with both bars settled.
    auto fit = [](QScrollBar* bar, int over) {
        bool needed = over > 0;
        bar->setMaximum(needed ? PixelsToTwips(over) / kScrollStepTwips : 0);
        bar->setEnabled(needed);
        bar->setVisible(needed);
    };
    fit(HScroll1, picture.width() - area.width());
    fit(VScroll1, picture.height() - area.height());
    // The bars share their parent with the picture and overlap it, so they must be on top to be
    // seen and used.
    HScroll1->raise();
    VScroll1->raise();
    placePicture();
}

// A picture smaller than the area is centred in it; a larger one is moved
// by its scroll bar.
void DiagramWindow::placePicture() {
    QSize area = client->size();
    QSize picture = Picture1->size();
    // A picture 600 wide in an area of 900 starts at 150. For a larger one, a bar value of 30
    // shifts it by 300 twips to the left or upwards; with a hidden bar it starts at 0.
    auto place = [](int pictureSize, int areaSize, const QScrollBar* bar) {
        if (pictureSize < areaSize)
            return (areaSize - pictureSize) / 2;
        return bar->isVisible() ? -TwipsToPixels(bar->value() * kScrollStepTwips) : 0;
    };
    Picture1->move(place(picture.width(), area.width(), HScroll1),
                   place(picture.height(), area.height(), VScroll1));
}

void DiagramWindow::Refresh() {
    Picture1->image().fill(Qt::white);
    drawPage();
    layoutScrollBars();
}

void DiagramWindow::ProssimaPagina() {
    // After the last page comes the first: with three pages, page 2 is followed by 0. The lower
    // bound of 1 avoids a division by zero when there are no pages.
    Page = (Page + 1) % std::max(PageCount, 1);
    Refresh();
}

void DiagramWindow::zoomCommand() {
    std::string answer = services().prompts.input("Definisci il fattore di ingrandimento",
                                                  "Definisci", std::to_string(Zoom));
    if (answer.empty())
        return;
    NumberRange range{"Zoom", 1, kMaxZoom, false};
    if (!range.admits(answer)) {
        services().prompts.message(range.refusal(), MessageButtons::Ok, MessageIcon::Warning);
        return;
    }
    // The screen zoom is kept as a whole number, unlike PrintZoom, which is rounded only when
    // Stampa uses it.
    Zoom = int(std::lround(RealValue(answer)));
    Refresh();
}

// With currentPage set, the page number asked for by the writer is ignored and Page is drawn;
// otherwise the writer's number counts. The layout drawOn returns is discarded, so printing leaves
// PageCount alone.
PageDrawing DiagramWindow::pageDrawing(bool currentPage) {
    return [this, currentPage](DrawingTarget& target, int page, double width, double height) {
        drawOn(target, currentPage ? Page : page, width, height);
    };
}

// The current page on a printer, or in a PDF file when no printer is
// installed; the printed page is the printable width times PrintZoom.
void DiagramWindow::Stampa() {
    if (!hasPositions()) {
        services().prompts.message(kNoPositionsMessage);
        return;
    }
    PrintChoice choice = ChoosePrinter(services().prompts, services().modal, this, kPdfName);
    if (choice.cancelled())
        return;
    QString caption = windowTitle();
    setWindowTitle(kPrintingCaption);
    // One page is printed, at a whole zoom of at least 1: a PrintZoom of 1.4 prints as 1.
    PrintLayout printout{1, double(std::max(1L, std::lround(PrintZoom))), kPrintPageProportion};
    // The flag may still be set from an earlier stop or from hiding the window, and would then
    // apply to this run too.
    StopDrawing = false;
    if (choice.printer) {
        PrintPages(target_, *choice.printer, printout, pageDrawing(true));
    } else {
        tellSaved(choice.pdfPath, WritePdfPages(choice.pdfPath, printout, pageDrawing(true)));
    }
    setWindowTitle(caption);
}

void DiagramWindow::ZoomStampa() {
    std::string answer = services().prompts.input("Inserisci il vaolore", "ZOOM",
                                                  FromQt(QString::number(PrintZoom)));
    if (answer.empty())
        return;
    NumberRange range{"Zoom", 1, kMaxZoom, false};
    if (range.admits(answer))
        PrintZoom = RealValue(answer);
    else
        services().prompts.message(range.refusal(), MessageButtons::Ok, MessageIcon::Warning);
}

void DiagramWindow::MemorizzaInClipboard() {
    QGuiApplication::clipboard()->clear();
    // The copy has the size given by the screen zoom and shows the page as far as it has been
    // drawn.
    QGuiApplication::clipboard()->setImage(Picture1->image());
}

// A bitmap as the window has always saved it; a name ending .png, .svg or
// .pdf writes that format (the PDF with every page, as printed). The file
// dialog offers the user's own folders, and the user is told where it went.
void DiagramWindow::SalvaImmagine() {
    FileRequest request;
    request.mode = FileDialogMode::Save;
    request.pattern = "*.bmp;*.png;*.svg;*.pdf";
    request.fileName = "untitled.bmp";
    std::string path = services().prompts.chooseFile(request);
    if (path.empty())
        return;
    // The ending is added before the format is chosen, so "neck" is saved, and reported to the
    // user, as "neck.bmp".
    if (std::filesystem::path(path).extension().empty())
        path += ".bmp";
    std::string failure;
    StopDrawing = false;
    // PDF and SVG draw the diagrams anew, while BMP and PNG store the existing image with its
    // zoom. The PDF takes all PageCount pages at zoom 1, not PrintZoom; the SVG takes the current
    // page at the twip size drawPage uses, so its layout matches the screen.
    switch (PageFileFormatOf(path)) {
        case PageFileFormat::Pdf:
            if (!hasPositions()) {
                failure = kNoPositionsMessage;
                break;
            }
            failure = WritePdfPages(path, {PageCount, 1, kPrintPageProportion}, pageDrawing(false));
            break;
        case PageFileFormat::Svg: {
            double width = PixelsToTwips(QGuiApplication::primaryScreen()->size().width());
            failure = WriteSvgPage(path, Picture1->image().size(), Page, width,
                                   width * kPreviewPageProportion, pageDrawing(true));
            break;
        }
        case PageFileFormat::Bmp:
        case PageFileFormat::Png:
            failure = WritePicture(Picture1->image(), path);
            break;
    }
    tellSaved(path, failure);
}

// An empty failure text means success, the convention the writing functions' results follow here.
void DiagramWindow::tellSaved(const std::string& path, const std::string& failure) {
    if (failure.empty())
        services().prompts.message("File salvato in: " + path, MessageButtons::Ok,
                                   MessageIcon::Information);
    else
        services().prompts.message(failure);
}

}  // namespace velmo
