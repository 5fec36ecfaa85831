/*
 * Each step runs only if the one before it succeeded, and either failure path removes the
 * temporary file before returning the message.
 */
#include "core/text_file.h"

#include <fstream>
#include <system_error>

namespace fs = std::filesystem;

namespace velmo {

std::string CannotWriteMessage(const fs::path& file) {
    return "Impossibile scrivere il file " + file.string();
}

std::string ReplaceFileContents(const fs::path& file, std::string_view bytes, FileMark mark) {
    fs::path temporary = file;
    temporary += ".tmp~";
    std::error_code error;
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out.write(bytes.data(), std::streamsize(bytes.size()));
        // Closing flushes what is still buffered, so a write error that appears only now is caught
        // by the test below.
        out.close();
        if (!out) {
            fs::remove(temporary, error);
            return CannotWriteMessage(file);
        }
    }
    // Marked before the rename, so the new content never stands under the final name without its
    // mark.
    if (mark == FileMark::ReadOnly) {
        fs::permissions(temporary,
                        fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                        fs::perm_options::remove, error);
    }
    if (!error)
        fs::rename(temporary, file, error);
    if (error) {
        fs::remove(temporary, error);
        return CannotWriteMessage(file);
    }
    return {};
}

}  // namespace velmo
