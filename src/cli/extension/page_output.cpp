/*
 * Sets up Qt without a display and writes a page drawing to a file in the format its name gives. A
 * PDF gets all the pages asked for, while SVG and the pictures get page 0, scaled to fit a fixed
 * screen width. A HeadlessApplication must exist before the drawing starts.
 */
#include "page_output.h"

#include <QImage>
#include <filesystem>

#include "base/text.h"
#include "finder/pages/diagram_page.h"
#include "platform/drawing_target.h"
#include "platform/runtime_folder.h"
#include "platform/twips.h"

namespace velmo::cli {

HeadlessApplication::HeadlessApplication() {
    EnsureRuntimeFolder();
    // Qt reads this variable while the application is constructed, so it has to be set first.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    app_ = std::make_unique<QGuiApplication>(argc_, argv_);
}

bool IsPageFileName(const std::string& out) {
    std::string extension = ToLowerAscii(std::filesystem::path(out).extension().string());
    return extension == ".pdf" || extension == ".svg" || extension == ".png" || extension == ".bmp";
}

std::string WritePageFile(const std::string& out, int pdfPages, const PageDrawing& draw) {
    PageFileFormat format = PageFileFormatOf(out);
    if (format == PageFileFormat::Pdf)
        return WritePdfPages(out, {pdfPages, 1, kPrintPageProportion}, draw);
    double width = PixelsToTwips(kScreenWidthPixels);
    double height = width * kPreviewPageProportion;
    PreviewFit fit = FitPreview(
        {kScreenWidthPixels, int(kScreenWidthPixels * kPicturePageProportion)}, width, height);
    if (format == PageFileFormat::Svg)
        return WriteSvgPage(out, fit.size, 0, width, height, draw);
    QImage picture(fit.size, QImage::Format_RGB32);
    {
        // The target lives in its own block so that it is finished with the picture before the
        // picture is saved.
        DrawingTarget target;
        target.BeginDrawing(picture, false, width, height);
        draw(target, 0, width, height);
        target.EndDrawing();
    }
    return WritePicture(picture, out);
}

}  // namespace velmo::cli
