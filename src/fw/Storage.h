// The app's documents folder and the file operations the game's saving relies on.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace fw {

// Every operation takes full paths, reports failure through its result (never throws) and leaves
// a short description of the last failure on the calling thread in LastError().
class Storage {
public:
    // Where the game keeps its files, as a desktop keeps them: the saves (and the achievements) under
    // the data home, the settings under the config home and the log under the state home, each in
    // a folder of the game's own. With no home at all (no HOME and none in the user database) all
    // three go to one folder under the temporary folder, and Problem says so; Keeps says whether the
    // next start finds its files again.
    enum class Kept {
        Always,         // the usual places, or a no-home folder every start finds
        ThisStartOnly,  // a no-home folder of a new random name: the next start makes another
        Nothing,        // no folder could be made: nothing is saved
    };
    struct Folders {
        std::string Data, Config, State;
        std::string Problem;    // empty when the places are the usual ones
        std::string Temporary;  // the folder under the temporary folder, with no home; else empty
        Kept Keeps = Kept::Always;
    };
    // The folders an environment gives: env answers a variable's value (nullptr when unset);
    // userHome is the home the user database gives (empty when none); uid names the temporary one.
    // XDG variables that are not absolute paths are ignored, as the desktop's rules say.
    static Folders FoldersFrom(const std::function<const char*(const char*)>& env, const std::string& userHome,
                               unsigned uid);
    // The folders of this process's environment. SetDocumentsFolder (the command line) or
    // $EMBER_DOCUMENTS puts all three in that one folder. The no-home folder is OwnFolders'.
    static Folders CurrentFolders();
    // The temporary folder is shared with every user: the no-home folder is the user's alone. A folder
    // at its name, or failing that at one of a few names of his own beside it (the same at every start),
    // is used when it is a real folder (no link) of this user: one that others may use is narrowed to
    // mode 0700, unless it holds a file of another user's by then. Where none is, the first free name
    // takes a new folder, mode 0700. Only where every name is refused does a folder of a new random
    // name hold the files, which the next start will not find; where not even that can be made, the
    // path is one in which nothing can be made: every save fails and is logged, none goes to a folder
    // of another's.
    struct OwnFolder {
        std::string Path;
        std::string Said;  // what was refused or narrowed, for the log (empty: nothing)
        Kept Keeps = Kept::Always;
    };
    static OwnFolder OwnTemporaryFolder(const std::string& folder);
    // The names it looks at, in their order: the folder's own, then a few of the user's own beside it.
    static std::vector<std::string> OwnFolderNames(const std::string& folder);
    // The folders with the no-home folder (if any) found or made by OwnTemporaryFolder, the problem's
    // text naming the folder used and what was refused or narrowed, and why.
    static Folders OwnFolders(Folders f);
    // The folder of the saves and achievements.
    static std::string DocumentsFolder();
    // The folder of the settings file.
    static std::string ConfigFolder();
    // The folder of the log.
    static std::string StateFolder();
    // An empty path goes back to the default choice.
    static void SetDocumentsFolder(const std::string& path);
    // Creates the three folders and their parents; true when they all exist afterwards.
    static bool EnsureDocumentsFolder();
    // The documents folder joined with a file name.
    static std::string PathInDocuments(const std::string& name);

    // True when a regular file (not a folder) exists at the path.
    static bool Exists(const std::string& path);
    // True when no file is left at the path (deleting a missing file succeeds).
    static bool Delete(const std::string& path);
    // Copies a file's bytes; without overwrite an existing destination is an error.
    static bool Copy(const std::string& from, const std::string& to, bool overwrite);
    // Creates the file with the given bytes; fails, touching nothing, when the file exists.
    // A write that fails removes the file it created.
    static bool CreateNew(const std::string& path, const std::vector<uint8_t>& bytes = {});
    // The whole file, when it holds at most maxBytes; a larger file is refused before anything is
    // read (LastErrorWasTooLarge tells). Without a limit, MaxReadBytes holds.
    static bool ReadAllBytes(const std::string& path, std::vector<uint8_t>& out, size_t maxBytes);
    static bool ReadAllBytes(const std::string& path, std::vector<uint8_t>& out);
    static constexpr size_t MaxReadBytes = size_t{256} << 20;
    // A write the disk answers with 0 bytes written this many times in a row fails as on a full disk
    // (ENOSPC), the file it was for kept as the failure of any write keeps it.
    static constexpr int WriteTriesWithoutProgress = 4;
    // Creates or truncates the file. Not atomic: use ReplaceAtomic for files that must survive a crash.
    static bool WriteAllBytes(const std::string& path, const std::vector<uint8_t>& bytes);
    // Append to the end of the file, creating it when missing.
    static bool AppendBytes(const std::string& path, const std::vector<uint8_t>& bytes);
    static bool AppendText(const std::string& path, const std::string& text);
    // Renames a file, replacing an existing file at the destination.
    static bool Rename(const std::string& from, const std::string& to);

    // Puts the bytes at path so that a crash at any moment leaves either the old or the new file:
    // they go to a temporary file in the same folder, are flushed to the disk, the old file (when
    // there is one) is kept under backupPath (an empty backupPath keeps no backup), the temporary
    // file takes the path's name and the folder is flushed. On failure the old file is untouched
    // and no temporary file is left behind.
    static bool ReplaceAtomic(const std::string& path, const std::vector<uint8_t>& bytes,
                              const std::string& backupPath);
    // Moves sourcePath over destPath, keeping the previous destPath under backupPath (a previous
    // backup is overwritten; an empty backupPath keeps none). destPath must exist. destPath is
    // never missing in between: it names either the old or the new file.
    static bool Replace(const std::string& sourcePath, const std::string& destPath, const std::string& backupPath);

    // What the last failing call on this thread ran into.
    static std::string LastError();
    // The last failing call on this thread refused a file larger than its limit.
    static bool LastErrorWasTooLarge();
    // The last failing call on this thread found every temporary name of its file taken (by folders,
    // pipes, links or files that other processes hold or that cannot be removed).
    static bool LastErrorWasNamesTaken();
    // The temporary names of a file that something other than this process's own writes takes now:
    // what a replace of the file passes over.
    static std::vector<std::string> TakenTemporaryNames(const std::string& path);

    // How many times a replace has flushed the folder after its rename, and how many times a
    // folder's names were read to find an interrupted write's leftovers, since the start.
    static uint64_t FolderFlushesForTests();
    static uint64_t FolderReadsForTests();

    // Test-only: from this call on, the steps of the file work that change the disk (a file's
    // creation, a write, a flush of a file or of a folder, a link, a rename, a removal) are recorded;
    // with stopAfter at 0 or above, every step after that many is refused and changes nothing, as a
    // kill at that point would leave the disk. EndFileStepsForTests goes back to plain work.
    struct FileStep {
        std::string Kind;  // "create", "write", "flush", "flush folder", "link", "rename", "remove"
        std::string Path;  // the file made, written, flushed or removed; a rename's or link's new name
    };
    static void RecordFileStepsForTests(int64_t stopAfter = -1);
    // The steps taken since (the refused ones not among them).
    static std::vector<FileStep> FileStepsForTests();
    // Test-only: the next `answers` writes to files whose path holds pathPart (every one, with a
    // negative count) are answered with 0 bytes written, as a disk that takes nothing answers.
    static void AnswerWritesWithNothingForTests(const std::string& pathPart, int answers);
    // Test-only: runs `step` right after each temporary file is made, before this writer locks it
    // (where another game's cleanup may look at it). The steps are recorded from then on, as above.
    static void AfterTemporaryFileMadeForTests(std::function<void(const std::string& path)> step);
    // Ends all three.
    static void EndFileStepsForTests();
};

}  // namespace fw
