// The pages the commands draw, written as files: a Qt application without a
// display for the drawing, and a page drawing written as a PDF (every page,
// as printed) or as the preview shows its first page (SVG, PNG, BMP).
#pragma once

#include <QGuiApplication>
#include <memory>
#include <string>

#include "platform/page_files.h"

namespace velmo::cli {

// The files are drawn as on a screen of this width, the same on every machine.
inline constexpr int kScreenWidthPixels = 1600;

// The Qt application the drawing needs, on no display.
class HeadlessApplication {
public:
    HeadlessApplication();

private:
    int argc_ = 1;
    char name_[10] = "velmo-cli";
    char* argv_[2] = {name_, nullptr};
    std::unique_ptr<QGuiApplication> app_;
};

// Whether `out` names a page file: .pdf, .svg, .png or .bmp in any letter case.
bool IsPageFileName(const std::string& out);

// Writes `pdfPages` pages to a PDF, or the first page to the other formats;
// the empty text on success, else the message naming the file.
std::string WritePageFile(const std::string& out, int pdfPages, const PageDrawing& draw);

}  // namespace velmo::cli
