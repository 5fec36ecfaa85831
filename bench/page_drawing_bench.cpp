// A full page of chord diagrams (418 positions) painted through the drawing
// target: on the preview picture of a 1600-pixel screen, and as a PDF page.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QImage>
#include <string>
#include <vector>

#include "finder/pages/diagram_page.h"
#include "platform/drawing_target.h"
#include "platform/page_files.h"

namespace velmo {
namespace {

std::vector<std::string> FullPage() {
    const std::vector<std::string> shapes = {
        "C              [X 3 2 0 1 0]", "F              [1 3 3 2 1 1]",
        "B m            [X 2 4 4 3 2]", "C maj7         [X 3 5 4 5 X]"};
    std::vector<std::string> entries;
    // 418 is 104 rounds of the four shapes plus two, so the first two shapes occur 105 times and
    // the others 104.
    for (int i = 0; i < 418; ++i)
        entries.push_back(shapes[std::size_t(i) % shapes.size()]);
    return entries;
}

// Lays the page out with the target's own metrics and paints each diagram as soon as its shapes
// arrive, so layout and painting are timed together.
void DrawPage(DrawingTarget& target, const std::vector<std::string>& entries, double width,
              double height) {
    UnboundedRun run;
    DrawDiagramPage(
        entries, 0, DiagramSettings{}, Instrument{}, width, height, target.metrics(),
        [&](const std::vector<PictureShape>& diagram) { target.drawShapes(diagram); }, run);
}

void BM_PreviewPage(benchmark::State& state) {
    std::vector<std::string> entries = FullPage();
    // 1600 by 2240 has the proportion of the 24000 by 33600 page, 15 page units to a pixel both
    // ways. The picture is reused, so its allocation is not timed.
    QImage picture(1600, 2240, QImage::Format_RGB32);
    for (auto _ : state) {
        DrawingTarget target;
        target.BeginDrawing(picture, false, 24000, 33600);
        DrawPage(target, entries, 24000, 33600);
        target.EndDrawing();
    }
}
BENCHMARK(BM_PreviewPage)->Unit(benchmark::kMillisecond);

void BM_PdfPage(benchmark::State& state) {
    std::vector<std::string> entries = FullPage();
    std::string path = "/tmp/velmo-page-bench.pdf";
    // Each iteration writes the whole document to the same path, so file output is part of the
    // time. The page size comes from the writer, and the page number is ignored because one page's
    // entries are all there is to draw.
    for (auto _ : state) {
        WritePdfPages(path, {1, 1, kPrintPageProportion},
                      [&](DrawingTarget& target, int, double width, double height) {
                          DrawPage(target, entries, width, height);
                      });
    }
}
BENCHMARK(BM_PdfPage)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace velmo

int main(int argc, char** argv) {
    // Has to precede the QApplication, which chooses its platform plugin while being constructed;
    // "offscreen" lets the benchmark run without a display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static QApplication* app = new QApplication(argc, argv);
    (void)app;
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
