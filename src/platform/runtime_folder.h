// Qt and the sound server's client want a private runtime folder; a headless
// session may have none.
#pragma once

namespace velmo {

// Sets XDG_RUNTIME_DIR to a folder of our own that nobody else can enter,
// unless it already names a folder.
void EnsureRuntimeFolder();

}  // namespace velmo
