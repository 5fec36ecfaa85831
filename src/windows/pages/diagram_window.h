// The diagram and tablature window: the finder's positions drawn as a page of
// chord diagrams or of neck charts, which it scrolls, zooms, pages through,
// prints, copies to the clipboard and saves as a picture.
#pragma once

#include <QImage>
#include <QLabel>
#include <QMenuBar>
#include <QScrollBar>
#include <QWidget>

#include "finder/pages/diagram_page.h"
#include "platform/drawing_target.h"
#include "platform/page_files.h"
#include "windows/shared/menu_tree.h"
#include "windows/shared/program_window.h"

namespace velmo {

// Picture1: the page's persistent image.
class PagePicture : public QWidget {
public:
    explicit PagePicture(QWidget* parent);
    QImage& image() { return image_; }
    const QImage& image() const { return image_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QImage image_;
};

class DiagramWindow : public ProgramWindow {
    Q_OBJECT
public:
    // The form name: the section of its texts in the settings file.
    static constexpr const char* kFormName = "Form4";
    DiagramWindow(const WindowContext& context, QWidget* frame);

    std::vector<QObject*> controls() const override { return controls_; }
    // Translation; maximized when the finder asks for the full screen.
    bool load();

    QWidget* client;  // the area below the menu bar
    PagePicture* Picture1;
    QWidget* Picture2;
    QScrollBar *VScroll1, *HScroll1;
    QLabel* Label1;

    QMenu* menu(const QString& name) const { return menus_.menu(name); }
    QAction* item(const QString& name) const { return menus_.item(name); }

    // The window's state.
    int Page = 0;
    int PageCount = 1;
    bool StopDrawing = false;
    int Zoom = 1;
    double PrintZoom = 1;
    const PageLayout& layout() const { return layout_; }

    // The menu commands.
    void Refresh();
    void ProssimaPagina();
    void zoomCommand();
    void Stampa();
    void ZoomStampa();
    void MemorizzaInClipboard();
    void SalvaImmagine();

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void buildMenus();
    void connectMenus();
    // The page on the preview picture, at Zoom.
    void drawPage();
    // A page of the finder's positions on any target, on a time budget.
    PageLayout drawOn(DrawingTarget& target, int page, double width, double height);
    bool hasPositions() const;
    PageDrawing pageDrawing(bool currentPage);
    void layoutScrollBars();
    void placePicture();
    // Tells where a saved file went, or why it was not written.
    void tellSaved(const std::string& path, const std::string& failure);

    std::vector<QObject*> controls_;
    QMenuBar* menuBar_;
    MenuTree menus_;
    DrawingTarget target_;
    PageLayout layout_;
    bool drawing_ = false;
};

}  // namespace velmo
