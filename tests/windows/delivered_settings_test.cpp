// The delivered settings file must carry the translations of every window as
// the windows are now: a window whose section had to be rebuilt at its first
// load means the file drifted from the code.
#include <gtest/gtest.h>

#include "core/text.h"
#include "platform/qt_text.h"
#include "workbench_fixture.h"

namespace velmo::testing {
namespace {

class DeliveredSettingsTest : public WorkbenchTest {};

TEST_F(DeliveredSettingsTest, NoWindowRebuildsItsTranslations) {
    std::string rebuilt;
    for (const QString& section : workbench->rebuiltSections()) {
        rebuilt += "[" + FromQt(section) + "]\n";
        for (const std::string& key : settings->document().keys(FromQt(section))) {
            rebuilt += key + "=" + settings->read(FromQt(section), key) + "\n";
        }
    }
    EXPECT_TRUE(workbench->rebuiltSections().empty())
        << "update data/VelmoGtr.INI (scripts/dev/translate-sections.py) with:\n"
        << Latin1ToUtf8(rebuilt);
}

}  // namespace
}  // namespace velmo::testing
