#include "fw/Storage.h"

#include <atomic>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <mutex>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace fw {
namespace {

std::mutex g_folderMutex;
// Replacements are serialised so that a backup always holds the version just before the current one.
std::mutex g_replaceMutex;
std::string g_folderOverride;
std::atomic<unsigned> g_tempCounter{0};
thread_local std::string t_lastError;

bool Fail(const std::string& what, const std::string& path, int err) {
    t_lastError = what + " " + path + ": " + std::strerror(err);
    return false;
}

std::string ParentFolder(const std::string& path) {
    std::string parent = std::filesystem::path(path).parent_path().string();
    return parent.empty() ? std::string(".") : parent;
}

// A name beside the target, unique across threads and processes, that no one else writes to.
std::string TempNameBeside(const std::string& path) {
    return path + ".tmp-" + std::to_string(static_cast<long>(::getpid())) + "-" +
           std::to_string(g_tempCounter.fetch_add(1));
}

int OpenRetrying(const char* path, int flags, mode_t mode = 0644) {
    int fd;
    do {
        fd = ::open(path, flags | O_CLOEXEC, mode);
    } while (fd < 0 && errno == EINTR);
    return fd;
}

bool WriteAll(int fd, const uint8_t* data, size_t size) {
    while (size > 0) {
        ssize_t n = ::write(fd, data, size);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        data += n;
        size -= static_cast<size_t>(n);
    }
    return true;
}

// Closes the descriptor; a failing close after a write means the data may not have arrived.
bool CloseChecked(int fd) { return ::close(fd) == 0 || errno == EINTR; }

void SyncFolder(const std::string& folder) {
    int fd = OpenRetrying(folder.c_str(), O_RDONLY | O_DIRECTORY);
    if (fd < 0) return;
    // Some file systems cannot flush a folder; the rename has happened either way.
    (void)::fsync(fd);
    ::close(fd);
}

// Writes the bytes to a fresh file that must not exist yet and flushes them to the disk.
// On failure the file is removed again.
bool WriteFreshFile(const std::string& path, const std::vector<uint8_t>& bytes, bool sync) {
    int fd = OpenRetrying(path.c_str(), O_WRONLY | O_CREAT | O_EXCL);
    if (fd < 0) return Fail("cannot create", path, errno);
    bool ok = WriteAll(fd, bytes.data(), bytes.size()) && (!sync || ::fsync(fd) == 0);
    int err = errno;
    if (!CloseChecked(fd) && ok) {
        ok = false;
        err = errno;
    }
    if (!ok) {
        ::unlink(path.c_str());
        return Fail("cannot write", path, err);
    }
    return true;
}

// Makes backupPath name the current contents of path while path keeps naming them too.
// A hard link does it without copying; where links are not possible the bytes are copied.
bool KeepBackup(const std::string& path, const std::string& backupPath) {
    if (backupPath.empty()) return true;
    std::string temp = TempNameBeside(backupPath);
    if (::link(path.c_str(), temp.c_str()) != 0) {
        std::vector<uint8_t> bytes;
        if (!Storage::ReadAllBytes(path, bytes)) return false;
        if (!WriteFreshFile(temp, bytes, true)) return false;
    }
    bool moved = ::rename(temp.c_str(), backupPath.c_str()) == 0;
    int err = errno;
    // When the backup already was a link to the same file, rename does nothing and leaves the
    // temporary name behind.
    ::unlink(temp.c_str());
    return moved || Fail("cannot keep backup", backupPath, err);
}

}  // namespace

std::string Storage::DocumentsFolder() {
    {
        std::lock_guard<std::mutex> lock(g_folderMutex);
        if (!g_folderOverride.empty()) return g_folderOverride;
    }
    if (const char* env = std::getenv("EMBER_DOCUMENTS"); env && *env) return env;
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg == '/') return std::string(xdg) + "/emberfall";
    if (const char* home = std::getenv("HOME"); home && *home) return std::string(home) + "/.local/share/emberfall";
    return "./emberfall";
}

void Storage::SetDocumentsFolder(const std::string& path) {
    std::lock_guard<std::mutex> lock(g_folderMutex);
    g_folderOverride = path;
}

bool Storage::EnsureDocumentsFolder() {
    std::string folder = DocumentsFolder();
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    if (std::filesystem::is_directory(folder)) return true;
    return Fail("cannot create folder", folder, ec ? ec.value() : ENOTDIR);
}

std::string Storage::PathInDocuments(const std::string& name) { return DocumentsFolder() + "/" + name; }

bool Storage::Exists(const std::string& path) {
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

bool Storage::Delete(const std::string& path) {
    if (::unlink(path.c_str()) == 0 || errno == ENOENT) return true;
    return Fail("cannot delete", path, errno);
}

bool Storage::Copy(const std::string& from, const std::string& to, bool overwrite) {
    std::vector<uint8_t> bytes;
    if (!ReadAllBytes(from, bytes)) return false;
    if (!overwrite) return CreateNew(to, bytes);
    std::string temp = TempNameBeside(to);
    if (!WriteFreshFile(temp, bytes, false)) return false;
    if (::rename(temp.c_str(), to.c_str()) != 0) {
        int err = errno;
        ::unlink(temp.c_str());
        return Fail("cannot copy to", to, err);
    }
    return true;
}

bool Storage::CreateNew(const std::string& path, const std::vector<uint8_t>& bytes) {
    return WriteFreshFile(path, bytes, false);
}

bool Storage::ReadAllBytes(const std::string& path, std::vector<uint8_t>& out) {
    out.clear();
    int fd = OpenRetrying(path.c_str(), O_RDONLY);
    if (fd < 0) return Fail("cannot open", path, errno);
    struct stat st {};
    if (::fstat(fd, &st) != 0) {
        int err = errno;
        ::close(fd);
        return Fail("cannot read", path, err);
    }
    if (!S_ISREG(st.st_mode)) {
        ::close(fd);
        return Fail("not a file:", path, S_ISDIR(st.st_mode) ? EISDIR : EINVAL);
    }
    out.reserve(static_cast<size_t>(st.st_size));
    uint8_t buffer[16384];
    for (;;) {
        ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0) {
            if (errno == EINTR) continue;
            int err = errno;
            ::close(fd);
            out.clear();
            return Fail("cannot read", path, err);
        }
        if (n == 0) break;
        out.insert(out.end(), buffer, buffer + n);
    }
    ::close(fd);
    return true;
}

bool Storage::WriteAllBytes(const std::string& path, const std::vector<uint8_t>& bytes) {
    int fd = OpenRetrying(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC);
    if (fd < 0) return Fail("cannot open", path, errno);
    bool ok = WriteAll(fd, bytes.data(), bytes.size());
    int err = errno;
    if (!CloseChecked(fd) && ok) {
        ok = false;
        err = errno;
    }
    return ok || Fail("cannot write", path, err);
}

bool Storage::AppendBytes(const std::string& path, const std::vector<uint8_t>& bytes) {
    int fd = OpenRetrying(path.c_str(), O_WRONLY | O_CREAT | O_APPEND);
    if (fd < 0) return Fail("cannot open", path, errno);
    bool ok = WriteAll(fd, bytes.data(), bytes.size());
    int err = errno;
    if (!CloseChecked(fd) && ok) {
        ok = false;
        err = errno;
    }
    return ok || Fail("cannot append to", path, err);
}

bool Storage::AppendText(const std::string& path, const std::string& text) {
    return AppendBytes(path, std::vector<uint8_t>(text.begin(), text.end()));
}

bool Storage::Rename(const std::string& from, const std::string& to) {
    if (::rename(from.c_str(), to.c_str()) == 0) return true;
    return Fail("cannot rename " + from + " to", to, errno);
}

bool Storage::ReplaceAtomic(const std::string& path, const std::vector<uint8_t>& bytes, const std::string& backupPath) {
    std::string temp = TempNameBeside(path);
    if (!WriteFreshFile(temp, bytes, true)) return false;
    std::lock_guard<std::mutex> lock(g_replaceMutex);
    if (Exists(path) && !KeepBackup(path, backupPath)) {
        ::unlink(temp.c_str());
        return false;
    }
    if (::rename(temp.c_str(), path.c_str()) != 0) {
        int err = errno;
        ::unlink(temp.c_str());
        return Fail("cannot replace", path, err);
    }
    SyncFolder(ParentFolder(path));
    return true;
}

bool Storage::Replace(const std::string& sourcePath, const std::string& destPath, const std::string& backupPath) {
    std::lock_guard<std::mutex> lock(g_replaceMutex);
    if (!Exists(sourcePath)) return Fail("cannot replace from", sourcePath, ENOENT);
    if (!Exists(destPath)) return Fail("cannot replace", destPath, ENOENT);
    if (!KeepBackup(destPath, backupPath)) return false;
    if (::rename(sourcePath.c_str(), destPath.c_str()) != 0) return Fail("cannot replace", destPath, errno);
    SyncFolder(ParentFolder(destPath));
    return true;
}

std::string Storage::LastError() { return t_lastError; }

}  // namespace fw
