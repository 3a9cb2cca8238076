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
    // three go to one folder under the temporary folder, and Problem says so.
    struct Folders {
        std::string Data, Config, State;
        std::string Problem;  // empty when the places are the usual ones
    };
    // The folders an environment gives: env answers a variable's value (nullptr when unset);
    // userHome is the home the user database gives (empty when none); uid names the temporary one.
    // XDG variables that are not absolute paths are ignored, as the desktop's rules say.
    static Folders FoldersFrom(const std::function<const char*(const char*)>& env, const std::string& userHome,
                               unsigned uid);
    // The folders of this process's environment. SetDocumentsFolder (the command line) or
    // $EMBER_DOCUMENTS puts all three in that one folder.
    static Folders CurrentFolders();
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

    // How many times a replace has flushed the folder after its rename, and how many times a
    // folder's names were read to find an interrupted write's leftovers, since the start.
    static uint64_t FolderFlushesForTests();
    static uint64_t FolderReadsForTests();
};

}  // namespace fw
