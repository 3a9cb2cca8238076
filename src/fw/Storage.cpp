#include "fw/Storage.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <set>

#include <dirent.h>
#include <fcntl.h>
#include <pwd.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace fw {
namespace {
namespace storage {

std::mutex folderMutex;
// Replacements are serialised so that a backup always holds the version just before the current one.
std::mutex replaceMutex;
std::string folderOverride;
// The last failure's text, in the thread's own storage rather than on the heap: a thread keeps it
// until it ends, and the leak checker (which does not scan thread storage) must not take a kept
// text for lost memory.
constexpr size_t ErrorTextBytes = 1024;
thread_local char lastError[ErrorTextBytes] = {};
thread_local int lastErrno = 0;
// The last failure was a write that found every temporary name of its file taken.
thread_local bool lastNamesTaken = false;
// Temporary files this process is writing now; a cleanup of leftovers never touches them.
std::mutex inFlightMutex;
std::set<std::string> inFlight;
// Counted for the tests: the folder flushes after a rename, and the reads of a folder's names.
std::atomic<uint64_t> folderFlushes{0};
std::atomic<uint64_t> folderReads{0};

// The tests' journal of file work steps, and the stop that stands for a kill: see Storage.h.
struct StepJournal {
    std::mutex Mutex;
    std::atomic<bool> On{false};
    int64_t StepsLeft = -1;  // below 0: no stop
    std::vector<Storage::FileStep> Taken;
    // The disk that takes nothing: writes to paths holding NothingPart answer 0 bytes, NothingLeft
    // more times (below 0: always).
    std::atomic<bool> NothingOn{false};
    std::string NothingPart;
    int NothingLeft = 0;
    // Runs once a temporary file is made, before it is locked.
    std::function<void(const std::string&)> AfterCreate;
};

StepJournal& Journal() {
    static StepJournal journal;
    return journal;
}

// Every step that changes the disk asks first. A refused step changes nothing and fails as the call
// would, with errno set; the caller's clean-up is refused in turn, as a killed process runs none.
bool MayStep(const char* kind, const std::string& path) {
    StepJournal& journal = Journal();
    if (!journal.On) return true;
    std::lock_guard<std::mutex> lock(journal.Mutex);
    if (journal.StepsLeft == 0) {
        errno = ECANCELED;
        return false;
    }
    if (journal.StepsLeft > 0) --journal.StepsLeft;
    journal.Taken.push_back({kind, path});
    return true;
}

// Whether this write to the path is answered with nothing written, as the tests' disk that takes
// nothing answers.
bool AnswersNothing(const std::string& path) {
    StepJournal& journal = Journal();
    if (!journal.NothingOn) return false;
    std::lock_guard<std::mutex> lock(journal.Mutex);
    if (journal.NothingLeft == 0 || path.find(journal.NothingPart) == std::string::npos) return false;
    if (journal.NothingLeft > 0) --journal.NothingLeft;
    return true;
}

void AfterCreateForTests(const std::string& path) {
    StepJournal& journal = Journal();
    if (!journal.On) return;
    std::function<void(const std::string&)> after;
    {
        std::lock_guard<std::mutex> lock(journal.Mutex);
        after = journal.AfterCreate;
    }
    if (after) after(path);
}

constexpr const char* StepCreate = "create";
constexpr const char* StepWrite = "write";
constexpr const char* StepFlush = "flush";
constexpr const char* StepFlushFolder = "flush folder";
constexpr const char* StepLink = "link";
constexpr const char* StepRename = "rename";
constexpr const char* StepRemove = "remove";

int RemoveName(const std::string& path) {
    if (!MayStep(StepRemove, path)) return -1;
    return ::unlink(path.c_str());
}

int RenameName(const std::string& from, const std::string& to) {
    if (!MayStep(StepRename, to)) return -1;
    return ::rename(from.c_str(), to.c_str());
}

constexpr const char* TempMarker = ".tmp-";
// A temporary file is named after its target and one of a few numbers, so that the next save finds
// an interrupted write's leftover by its name, without reading the folder. Its writer holds a lock on
// it for as long as it lives: a name whose lock can be taken is a leftover.
constexpr const char* TempNamePart = "w";
constexpr int TempNames = 8;

std::string TempName(const std::string& target, int n) {
    return target + TempMarker + TempNamePart + std::to_string(n);
}

bool Fail(const std::string& what, const std::string& path, int err) {
    lastErrno = err;
    lastNamesTaken = false;
    const std::string text = what + " " + path + ": " + std::strerror(err);
    const size_t length = std::min(text.size(), ErrorTextBytes - 1);
    std::memcpy(lastError, text.data(), length);
    lastError[length] = '\0';
    return false;
}

std::string ParentFolder(const std::string& path) {
    std::string parent = std::filesystem::path(path).parent_path().string();
    return parent.empty() ? std::string(".") : parent;
}

// Marks a temporary file as being written by this process for as long as it lives: a name is
// claimed by one writer of this process at a time.
class InFlight {
public:
    // The mark, or nothing when another writer of this process holds the name.
    static std::unique_ptr<InFlight> Claim(const std::string& path) {
        std::lock_guard<std::mutex> lock(inFlightMutex);
        if (!inFlight.insert(path).second) return nullptr;
        return std::unique_ptr<InFlight>(new InFlight(path));
    }
    ~InFlight() {
        std::lock_guard<std::mutex> lock(inFlightMutex);
        inFlight.erase(path_);
    }
    InFlight(const InFlight&) = delete;
    InFlight& operator=(const InFlight&) = delete;

private:
    explicit InFlight(std::string path) : path_(std::move(path)) {}
    std::string path_;
};

bool WrittenNow(const std::string& path) {
    std::lock_guard<std::mutex> lock(inFlightMutex);
    return inFlight.count(path) != 0;
}

// Takes the writer's lock on an open temporary file, without waiting: false when another holds it.
// Where the file system has no locks, the file goes unlocked (and a cleanup takes it for a leftover).
bool TakeLock(int fd) {
    int result;
    do {
        result = ::flock(fd, LOCK_EX | LOCK_NB);
    } while (result != 0 && errno == EINTR);
    return result == 0 || errno != EWOULDBLOCK;
}

// The open file is the one at the name (no link followed).
bool StillAt(int fd, const std::string& name) {
    struct stat open {};
    struct stat named {};
    return ::fstat(fd, &open) == 0 && ::lstat(name.c_str(), &named) == 0 && open.st_ino == named.st_ino &&
           open.st_dev == named.st_dev;
}

// The two names are one file.
bool SameFile(const std::string& a, const std::string& b) {
    struct stat first {};
    struct stat second {};
    return ::lstat(a.c_str(), &first) == 0 && ::lstat(b.c_str(), &second) == 0 && first.st_ino == second.st_ino &&
           first.st_dev == second.st_dev;
}

// Removes the temporary file at the name when no writer holds it, as its lock says. The name is
// looked at again under the lock: the file opened may have been renamed to its target since, and the
// name be another writer's new file by then.
void RemoveLeftoverAt(const std::string& name) {
    const int fd = ::open(name.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK);
    if (fd < 0) return;
    struct stat st {};
    const bool plain = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode);
    if (plain && TakeLock(fd) && StillAt(fd, name)) RemoveName(name);
    ::close(fd);
}

// As RemoveLeftoverAt, for a name that no writer of this process holds.
void RemoveIfLeftover(const std::string& name) {
    if (!WrittenNow(name)) RemoveLeftoverAt(name);
}

// An older naming's leftover (target, marker, process id, a random part) may still be at work only
// when its writer is another process that still runs.
bool WriterMayBeAlive(const std::string& name, size_t pidAt) {
    long pid = 0;
    size_t i = pidAt;
    for (; i < name.size() && name[i] >= '0' && name[i] <= '9' && pid < 100000000; ++i)
        pid = pid * 10 + (name[i] - '0');
    if (i == pidAt || pid <= 0 || pid == static_cast<long>(::getpid())) return false;
    return ::kill(static_cast<pid_t>(pid), 0) == 0 || errno == EPERM;
}

// The older naming's leftovers, by folder and then by target: each folder is read once, at its
// first save, and its leftovers are removed by name from then on.
struct OlderLeftovers {
    std::mutex Mutex;
    std::map<std::string, std::map<std::string, std::vector<std::string>>> ByFolder;
};

OlderLeftovers& Older() {
    static OlderLeftovers older;
    return older;
}

std::map<std::string, std::vector<std::string>> ReadOlderLeftovers(const std::string& folder) {
    std::map<std::string, std::vector<std::string>> found;
    ++folderReads;
    std::error_code ec;
    std::filesystem::directory_iterator it(folder, ec), end;
    for (; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        const size_t marker = name.find(TempMarker);
        const size_t after = marker == std::string::npos ? 0 : marker + std::strlen(TempMarker);
        if (marker == std::string::npos || after >= name.size() || name[after] < '0' || name[after] > '9') continue;
        found[name.substr(0, marker)].push_back(it->path().string());
    }
    return found;
}

// Removes the temporary files that an interrupted write of this path left beside it.
void RemoveLeftovers(const std::string& path) {
    for (int n = 0; n < TempNames; ++n) RemoveIfLeftover(TempName(path, n));
    const std::string folder = ParentFolder(path);
    const std::string target = std::filesystem::path(path).filename().string();
    OlderLeftovers& older = Older();
    std::lock_guard<std::mutex> lock(older.Mutex);
    auto known = older.ByFolder.find(folder);
    if (known == older.ByFolder.end()) known = older.ByFolder.emplace(folder, ReadOlderLeftovers(folder)).first;
    const auto listed = known->second.find(target);
    if (listed == known->second.end()) return;
    std::vector<std::string>& names = listed->second;
    const size_t pidAt = target.size() + std::strlen(TempMarker);
    names.erase(std::remove_if(names.begin(), names.end(),
                               [pidAt](const std::string& leftover) {
                                   const std::string name = std::filesystem::path(leftover).filename().string();
                                   if (WriterMayBeAlive(name, pidAt)) return false;
                                   RemoveName(leftover);
                                   return true;
                               }),
                names.end());
}

int OpenRetrying(const char* path, int flags, mode_t mode = 0644) {
    int fd;
    do {
        fd = ::open(path, flags | O_CLOEXEC, mode);
    } while (fd < 0 && errno == EINTR);
    return fd;
}

// A write the disk answers with nothing written, try after try, fails as on a full disk: it would
// never end otherwise.
bool WriteAll(int fd, const uint8_t* data, size_t size, const std::string& path) {
    int triesWithoutProgress = 0;
    while (size > 0) {
        const ssize_t n = AnswersNothing(path) ? 0 : ::write(fd, data, size);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        if (n == 0) {
            if (++triesWithoutProgress < Storage::WriteTriesWithoutProgress) continue;
            errno = ENOSPC;
            return false;
        }
        triesWithoutProgress = 0;
        data += n;
        size -= static_cast<size_t>(n);
    }
    return true;
}

// Closes the descriptor; a failing close after a write means the data may not have arrived.
bool CloseChecked(int fd) { return ::close(fd) == 0 || errno == EINTR; }

void SyncFolder(const std::string& folder) {
    if (!MayStep(StepFlushFolder, folder)) return;
    int fd = OpenRetrying(folder.c_str(), O_RDONLY | O_DIRECTORY);
    if (fd < 0) return;
    // Some file systems cannot flush a folder; the rename has happened either way.
    (void)::fsync(fd);
    ::close(fd);
    ++folderFlushes;
}

// Writes the bytes to a fresh file that must not exist yet and flushes them to the disk. For a
// temporary file, the writer's lock on it stays in `lock` (a second descriptor, -1 where none could
// be made) until the caller is done with the file. On failure the file is removed again.
bool WriteFreshFile(const std::string& path, const std::vector<uint8_t>& bytes, bool sync, int* lock = nullptr) {
    int fd = MayStep(StepCreate, path) ? OpenRetrying(path.c_str(), O_WRONLY | O_CREAT | O_EXCL) : -1;
    if (fd < 0) return Fail("cannot create", path, errno);
    if (lock != nullptr) {
        AfterCreateForTests(path);
        // Another game's cleanup may take the new file for a leftover before it is locked: it holds
        // the lock as it removes it, or has removed it (and the name may be another writer's file by
        // now). The name is not this writer's then: it is left as it is, and taken as a taken name.
        if (!TakeLock(fd) || !StillAt(fd, path)) {
            ::close(fd);
            return Fail("cannot create", path, EEXIST);
        }
        *lock = ::fcntl(fd, F_DUPFD_CLOEXEC, 0);
    }
    bool ok = MayStep(StepWrite, path) && WriteAll(fd, bytes.data(), bytes.size(), path) &&
              (!sync || (MayStep(StepFlush, path) && ::fsync(fd) == 0));
    int err = errno;
    if (!CloseChecked(fd) && ok) {
        ok = false;
        err = errno;
    }
    if (!ok) {
        RemoveName(path);
        if (lock != nullptr && *lock >= 0) ::close(*lock);
        if (lock != nullptr) *lock = -1;
        return Fail("cannot write", path, err);
    }
    return true;
}

// A temporary file beside a target, under the first of its names that is free (a leftover there is
// removed first; a name another writer holds is passed over), marked as being written and locked
// until it goes.
class TempBeside {
public:
    explicit TempBeside(const std::string& target) : target_(target) {}
    ~TempBeside() {
        if (!path_.empty()) RemoveName(path_);
        Unlock();
    }
    TempBeside(const TempBeside&) = delete;
    TempBeside& operator=(const TempBeside&) = delete;

    // Writes the bytes to the fresh file (flushed to the disk when sync is set).
    bool Write(const std::vector<uint8_t>& bytes, bool sync) {
        return Make([&](const std::string& name) { return WriteFreshFile(name, bytes, sync, &lock_); });
    }
    // Makes the fresh name a second link to an existing file.
    bool LinkTo(const std::string& existing) {
        return Make([&](const std::string& name) {
            if (!MayStep(StepLink, name) || ::link(existing.c_str(), name.c_str()) != 0)
                return Fail("cannot link", name, errno);
            // The lock is the existing file's: another game keeping a backup of the same file now may
            // hold it, which keeps a cleanup away as well. As for a new file, a cleanup may have taken
            // the name before that.
            lock_ = OpenRetrying(name.c_str(), O_RDONLY | O_NOFOLLOW);
            if (lock_ < 0) return true;
            TakeLock(lock_);
            if (StillAt(lock_, name)) return true;
            Unlock();
            return Fail("cannot link", name, EEXIST);
        });
    }
    // Renames the file over the destination. When the destination already was a link to the same
    // file, the rename does nothing and leaves the temporary name: it goes too. Any other file at the
    // name by then is another writer's new one.
    bool MoveTo(const std::string& destination, const char* what) {
        if (RenameName(path_, destination) != 0) return Fail(what, destination, errno);
        if (lock_ >= 0 ? StillAt(lock_, path_) : SameFile(path_, destination)) RemoveName(path_);
        path_.clear();
        Unlock();
        return true;
    }

private:
    void Unlock() {
        if (lock_ >= 0) ::close(lock_);
        lock_ = -1;
    }

    template <class F>
    bool Make(F&& create) {
        for (int n = 0; n < TempNames; ++n) {
            std::string name = TempName(target_, n);
            std::unique_ptr<InFlight> mark = InFlight::Claim(name);
            if (!mark) continue;
            bool made = create(name);
            if (!made && lastErrno == EEXIST) {
                RemoveLeftoverAt(name);
                made = create(name);
            }
            if (made) {
                path_ = std::move(name);
                mark_ = std::move(mark);
                return true;
            }
            if (lastErrno != EEXIST) return false;
        }
        Fail("every temporary name is taken:", target_, EEXIST);
        lastNamesTaken = true;
        return false;
    }

    std::string target_;
    std::string path_;
    std::unique_ptr<InFlight> mark_;
    int lock_ = -1;
};

// Makes backupPath name the current contents of path while path keeps naming them too.
// A hard link does it without copying; where links are not possible the bytes are copied.
bool KeepBackup(const std::string& path, const std::string& backupPath) {
    if (backupPath.empty()) return true;
    RemoveLeftovers(backupPath);
    TempBeside temp(backupPath);
    if (!temp.LinkTo(path)) {
        std::vector<uint8_t> bytes;
        if (!Storage::ReadAllBytes(path, bytes)) return false;
        if (!temp.Write(bytes, true)) return false;
    }
    return temp.MoveTo(backupPath, "cannot keep backup");
}

}  // namespace storage
}  // namespace

namespace {
namespace storage {

constexpr const char* GameFolderName = "/emberfall";

// An XDG variable counts only as an absolute path.
std::string AbsoluteOrEmpty(const char* value) { return value != nullptr && value[0] == '/' ? value : ""; }

std::string NoHomeProblem(const std::string& folder) {
    return "no home folder (HOME is not set and the user database has none): saves, settings and the log go to " +
           folder + ", which the system may empty";
}

// The folder only the user may use, for the no-home folder.
constexpr mode_t OwnFolderMode = 0700;
// The permission bits of anyone but the folder's owner.
constexpr mode_t OthersBits = 077;

// A file (of any kind) in the open folder that another user owns, by name; empty when there is none.
std::string AnothersFileIn(int folderFd) {
    const int listed = ::fcntl(folderFd, F_DUPFD_CLOEXEC, 0);
    DIR* const dir = listed >= 0 ? ::fdopendir(listed) : nullptr;
    if (dir == nullptr) {
        if (listed >= 0) ::close(listed);
        return {};
    }
    std::string found;
    while (const struct dirent* entry = ::readdir(dir)) {
        const std::string name = entry->d_name;
        struct stat st {};
        if (name == "." || name == ".." || ::fstatat(folderFd, name.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0) continue;
        if (st.st_uid == ::getuid()) continue;
        found = name + " (of user " + std::to_string(st.st_uid) + ")";
        break;
    }
    ::closedir(dir);
    return found;
}

// Takes the folder at the no-home folder's name as this user's own, or says why it is not (empty when
// it is): it must be a real folder, no link, of this user. One that others may use is narrowed to
// 0700 (`narrowed` says so), through the folder itself, opened without following a link put there
// since; one that then holds a file of another user's, put there while it was open, is refused.
std::string TakeAsOwn(const std::string& folder, bool& narrowed) {
    narrowed = false;
    struct stat named {};
    if (::lstat(folder.c_str(), &named) != 0) return std::strerror(errno);
    if (S_ISLNK(named.st_mode)) return "a link";
    if (!S_ISDIR(named.st_mode)) return "not a folder";
    const int fd = OpenRetrying(folder.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW);
    if (fd < 0) return std::strerror(errno);
    struct stat st {};
    std::string why;
    if (::fstat(fd, &st) != 0 || st.st_ino != named.st_ino || st.st_dev != named.st_dev)
        why = "changed while looked at";
    else if (st.st_uid != ::getuid())
        why = "owned by user " + std::to_string(st.st_uid);
    else if ((st.st_mode & OthersBits) != 0 && ::fchmod(fd, OwnFolderMode) != 0)
        why = std::string("others may use it, and it cannot be narrowed: ") + std::strerror(errno);
    else if ((st.st_mode & OthersBits) != 0)
        narrowed = true;
    if (why.empty() && narrowed) {
        if (const std::string anothers = AnothersFileIn(fd); !anothers.empty()) why = "it holds " + anothers;
    }
    ::close(fd);
    return why;
}

// Beside the no-home folder's own name, for when that one is refused.
constexpr int OtherOwnFolderNames = 4;

// Makes a folder for the user alone at the name; true when it was made and is his.
bool MakeOwnFolder(const std::string& name) {
    if (::mkdir(name.c_str(), OwnFolderMode) != 0) return false;
    bool narrowed = false;
    return TakeAsOwn(name, narrowed).empty();
}

// A path in which nothing can be made (a device is no folder): where the folders point when no folder
// of the game's own could be made, so that every save fails and says so rather than write elsewhere.
constexpr const char* NowhereFolder = "/dev/null/emberfall";

std::string UserDatabaseHome() {
    const struct passwd* entry = ::getpwuid(::getuid());
    return entry != nullptr && entry->pw_dir != nullptr && entry->pw_dir[0] == '/' ? entry->pw_dir : "";
}

}  // namespace storage
}  // namespace

Storage::Folders Storage::FoldersFrom(const std::function<const char*(const char*)>& env, const std::string& userHome,
                                      unsigned uid) {
    Folders f;
    std::string home = storage::AbsoluteOrEmpty(env("HOME"));
    if (home.empty() && !userHome.empty()) {
        home = userHome;
        f.Problem = "HOME is not set: using the home folder the user database gives, " + home;
    }
    if (home.empty()) {
        std::string temp = storage::AbsoluteOrEmpty(env("TMPDIR"));
        if (temp.empty()) temp = "/tmp";
        f.Temporary = temp + "/emberfall-" + std::to_string(uid);
        f.Data = f.Config = f.State = f.Temporary;
        f.Problem = storage::NoHomeProblem(f.Temporary);
    }
    const auto place = [&](const char* variable, const char* underHome, std::string& out) {
        if (const std::string xdg = storage::AbsoluteOrEmpty(env(variable)); !xdg.empty())
            out = xdg + storage::GameFolderName;
        else if (!home.empty())
            out = home + underHome + storage::GameFolderName;
    };
    place("XDG_DATA_HOME", "/.local/share", f.Data);
    place("XDG_CONFIG_HOME", "/.config", f.Config);
    place("XDG_STATE_HOME", "/.local/state", f.State);
    return f;
}

Storage::Folders Storage::CurrentFolders() {
    std::string single;
    {
        std::lock_guard<std::mutex> lock(storage::folderMutex);
        single = storage::folderOverride;
    }
    if (single.empty()) {
        if (const char* env = std::getenv("EMBER_DOCUMENTS"); env && *env) single = env;
    }
    if (!single.empty()) return Folders{single, single, single, {}, {}, Kept::Always};
    Folders f = FoldersFrom([](const char* name) { return std::getenv(name); }, storage::UserDatabaseHome(),
                            static_cast<unsigned>(::getuid()));
    if (f.Temporary.empty()) return f;
    // The no-home folder is looked at once: every later call names the same folders (a fresh one
    // made in place of a refused one included).
    static std::mutex checkedMutex;
    static std::map<std::string, Folders> checked;
    std::lock_guard<std::mutex> lock(checkedMutex);
    auto known = checked.find(f.Temporary);
    if (known == checked.end()) known = checked.emplace(f.Temporary, OwnFolders(f)).first;
    return known->second;
}

std::vector<std::string> Storage::OwnFolderNames(const std::string& folder) {
    std::vector<std::string> names{folder};
    for (int n = 1; n <= storage::OtherOwnFolderNames; ++n) names.push_back(folder + "-" + std::to_string(n));
    return names;
}

Storage::OwnFolder Storage::OwnTemporaryFolder(const std::string& folder) {
    OwnFolder own;
    const auto say = [&own](const std::string& what) { own.Said += (own.Said.empty() ? "" : "; ") + what; };
    const std::vector<std::string> names = OwnFolderNames(folder);
    // A folder of his that stands at one of the names already holds his files: the first one is used.
    for (const std::string& name : names) {
        struct stat st {};
        if (::lstat(name.c_str(), &st) != 0) continue;
        bool narrowed = false;
        const std::string why = storage::TakeAsOwn(name, narrowed);
        if (!why.empty()) {
            say("refused " + name + " (" + why + ")");
            continue;
        }
        if (narrowed) say("narrowed " + name + " to mode 0700 (others could use it)");
        own.Path = name;
        return own;
    }
    // Else the first name free takes a new one; where the temporary folder itself is missing, it is made.
    std::error_code made;
    std::filesystem::create_directories(storage::ParentFolder(folder), made);
    for (const std::string& name : names) {
        if (!storage::MakeOwnFolder(name)) continue;
        own.Path = name;
        return own;
    }
    std::string fresh = folder + "-XXXXXX";
    if (::mkdtemp(fresh.data()) != nullptr) {
        say("a new folder of the game's own is used instead, " + fresh + ", which the next start will not find");
        own.Path = fresh;
        own.Keeps = Kept::ThisStartOnly;
        return own;
    }
    say(std::string("no folder of the game's own could be made (") + std::strerror(errno) + "): nothing is saved");
    own.Path = storage::NowhereFolder;
    own.Keeps = Kept::Nothing;
    return own;
}

Storage::Folders Storage::OwnFolders(Folders f) {
    if (f.Temporary.empty()) return f;
    const OwnFolder own = OwnTemporaryFolder(f.Temporary);
    for (std::string* folder : {&f.Data, &f.Config, &f.State})
        if (*folder == f.Temporary) *folder = own.Path;
    if (own.Keeps == Kept::Nothing)
        f.Problem = own.Said;
    else
        f.Problem = (own.Said.empty() ? std::string() : own.Said + "; ") + storage::NoHomeProblem(own.Path);
    f.Temporary = own.Path;
    f.Keeps = own.Keeps;
    return f;
}

std::string Storage::DocumentsFolder() { return CurrentFolders().Data; }
std::string Storage::ConfigFolder() { return CurrentFolders().Config; }
std::string Storage::StateFolder() { return CurrentFolders().State; }

void Storage::SetDocumentsFolder(const std::string& path) {
    std::lock_guard<std::mutex> lock(storage::folderMutex);
    storage::folderOverride = path;
}

bool Storage::EnsureDocumentsFolder() {
    const Folders f = CurrentFolders();
    for (const std::string* folder : {&f.Data, &f.Config, &f.State}) {
        std::error_code ec;
        std::filesystem::create_directories(*folder, ec);
        std::error_code kind;
        if (!std::filesystem::is_directory(*folder, kind))
            return storage::Fail("cannot create folder", *folder, ec ? ec.value() : ENOTDIR);
    }
    return true;
}

std::string Storage::PathInDocuments(const std::string& name) { return DocumentsFolder() + "/" + name; }

bool Storage::Exists(const std::string& path) {
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

bool Storage::Delete(const std::string& path) {
    if (storage::RemoveName(path) == 0 || errno == ENOENT) return true;
    return storage::Fail("cannot delete", path, errno);
}

bool Storage::Copy(const std::string& from, const std::string& to, bool overwrite) {
    std::vector<uint8_t> bytes;
    if (!ReadAllBytes(from, bytes)) return false;
    if (!overwrite) return CreateNew(to, bytes);
    storage::TempBeside temp(to);
    return temp.Write(bytes, false) && temp.MoveTo(to, "cannot copy to");
}

bool Storage::CreateNew(const std::string& path, const std::vector<uint8_t>& bytes) {
    return storage::WriteFreshFile(path, bytes, false);
}

bool Storage::ReadAllBytes(const std::string& path, std::vector<uint8_t>& out) {
    return ReadAllBytes(path, out, MaxReadBytes);
}

bool Storage::ReadAllBytes(const std::string& path, std::vector<uint8_t>& out, size_t maxBytes) {
    out.clear();
    int fd = storage::OpenRetrying(path.c_str(), O_RDONLY);
    if (fd < 0) return storage::Fail("cannot open", path, errno);
    struct stat st {};
    if (::fstat(fd, &st) != 0) {
        int err = errno;
        ::close(fd);
        return storage::Fail("cannot read", path, err);
    }
    if (!S_ISREG(st.st_mode)) {
        ::close(fd);
        return storage::Fail("not a file:", path, S_ISDIR(st.st_mode) ? EISDIR : EINVAL);
    }
    if (static_cast<uint64_t>(st.st_size) > maxBytes) {
        ::close(fd);
        return storage::Fail("larger than " + std::to_string(maxBytes) + " bytes:", path, EFBIG);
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
            return storage::Fail("cannot read", path, err);
        }
        if (n == 0) break;
        // The file may grow while it is read.
        if (static_cast<size_t>(n) > maxBytes - out.size()) {
            ::close(fd);
            out.clear();
            out.shrink_to_fit();
            return storage::Fail("larger than " + std::to_string(maxBytes) + " bytes:", path, EFBIG);
        }
        out.insert(out.end(), buffer, buffer + n);
    }
    ::close(fd);
    return true;
}

bool Storage::WriteAllBytes(const std::string& path, const std::vector<uint8_t>& bytes) {
    int fd = storage::OpenRetrying(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC);
    if (fd < 0) return storage::Fail("cannot open", path, errno);
    bool ok = storage::WriteAll(fd, bytes.data(), bytes.size(), path);
    int err = errno;
    if (!storage::CloseChecked(fd) && ok) {
        ok = false;
        err = errno;
    }
    return ok || storage::Fail("cannot write", path, err);
}

bool Storage::AppendBytes(const std::string& path, const std::vector<uint8_t>& bytes) {
    int fd = storage::OpenRetrying(path.c_str(), O_WRONLY | O_CREAT | O_APPEND);
    if (fd < 0) return storage::Fail("cannot open", path, errno);
    bool ok = storage::WriteAll(fd, bytes.data(), bytes.size(), path);
    int err = errno;
    if (!storage::CloseChecked(fd) && ok) {
        ok = false;
        err = errno;
    }
    return ok || storage::Fail("cannot append to", path, err);
}

bool Storage::AppendText(const std::string& path, const std::string& text) {
    return AppendBytes(path, std::vector<uint8_t>(text.begin(), text.end()));
}

bool Storage::Rename(const std::string& from, const std::string& to) {
    if (storage::RenameName(from, to) == 0) return true;
    return storage::Fail("cannot rename " + from + " to", to, errno);
}

bool Storage::ReplaceAtomic(const std::string& path, const std::vector<uint8_t>& bytes, const std::string& backupPath) {
    std::lock_guard<std::mutex> lock(storage::replaceMutex);
    // What an interrupted replace of this file left behind goes first.
    storage::RemoveLeftovers(path);
    storage::TempBeside temp(path);
    if (!temp.Write(bytes, true)) return false;
    if (Exists(path) && !storage::KeepBackup(path, backupPath)) return false;
    if (!temp.MoveTo(path, "cannot replace")) return false;
    storage::SyncFolder(storage::ParentFolder(path));
    return true;
}

bool Storage::Replace(const std::string& sourcePath, const std::string& destPath, const std::string& backupPath) {
    std::lock_guard<std::mutex> lock(storage::replaceMutex);
    if (!Exists(sourcePath)) return storage::Fail("cannot replace from", sourcePath, ENOENT);
    if (!Exists(destPath)) return storage::Fail("cannot replace", destPath, ENOENT);
    if (!storage::KeepBackup(destPath, backupPath)) return false;
    if (storage::RenameName(sourcePath, destPath) != 0) return storage::Fail("cannot replace", destPath, errno);
    storage::SyncFolder(storage::ParentFolder(destPath));
    return true;
}

std::string Storage::LastError() { return storage::lastError; }

uint64_t Storage::FolderFlushesForTests() { return storage::folderFlushes; }

uint64_t Storage::FolderReadsForTests() { return storage::folderReads; }

bool Storage::LastErrorWasTooLarge() { return storage::lastErrno == EFBIG; }

bool Storage::LastErrorWasNamesTaken() { return storage::lastNamesTaken; }

std::vector<std::string> Storage::TakenTemporaryNames(const std::string& path) {
    std::vector<std::string> taken;
    for (int n = 0; n < storage::TempNames; ++n) {
        std::string name = storage::TempName(path, n);
        struct stat st {};
        if (!storage::WrittenNow(name) && ::lstat(name.c_str(), &st) == 0) taken.push_back(std::move(name));
    }
    return taken;
}

void Storage::RecordFileStepsForTests(int64_t stopAfter) {
    storage::StepJournal& journal = storage::Journal();
    std::lock_guard<std::mutex> lock(journal.Mutex);
    journal.Taken.clear();
    journal.StepsLeft = stopAfter;
    journal.On = true;
}

std::vector<Storage::FileStep> Storage::FileStepsForTests() {
    storage::StepJournal& journal = storage::Journal();
    std::lock_guard<std::mutex> lock(journal.Mutex);
    return journal.Taken;
}

void Storage::EndFileStepsForTests() {
    storage::StepJournal& journal = storage::Journal();
    std::lock_guard<std::mutex> lock(journal.Mutex);
    journal.On = false;
    journal.StepsLeft = -1;
    journal.Taken.clear();
    journal.NothingOn = false;
    journal.NothingPart.clear();
    journal.NothingLeft = 0;
    journal.AfterCreate = nullptr;
}

void Storage::AfterTemporaryFileMadeForTests(std::function<void(const std::string& path)> step) {
    storage::StepJournal& journal = storage::Journal();
    std::lock_guard<std::mutex> lock(journal.Mutex);
    journal.AfterCreate = std::move(step);
    journal.On = true;
}

void Storage::AnswerWritesWithNothingForTests(const std::string& pathPart, int answers) {
    storage::StepJournal& journal = storage::Journal();
    std::lock_guard<std::mutex> lock(journal.Mutex);
    journal.NothingPart = pathPart;
    journal.NothingLeft = answers;
    journal.NothingOn = true;
}

}  // namespace fw
