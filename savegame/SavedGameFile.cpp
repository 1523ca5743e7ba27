// SPDX-FileCopyrightText: 2026 The KIVRA developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "savegame/SavedGameFile.h"

#include "savegame/SavedGame.h"

#include <cerrno>
#include <fcntl.h>
#include <random>
#include <string_view>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace kivra {

namespace {

// The same chain limit as the kernel's, so a loop of links fails as it would
// for any other program.
constexpr int kMaxLinkHops = 40;

// Room for the temporary file's prefix and suffix within the usual 255-byte
// limit of a name in a folder.
constexpr std::size_t kMaxTempBaseLength = 200;

FileError SaveFailure(const std::string& path, int error) {
    return FileError{FileError::Kind::SaveFailed, path, error};
}

// Calls a system call again while a signal interrupts it, so that the player
// never reads "Interrupted system call". Not for close: on Linux the
// descriptor is gone even when close reports EINTR.
template <typename Call> auto RetryOnInterrupt(Call call) {
    for (;;) {
        const auto result = call();
        if (result >= 0 || errno != EINTR) {
            return result;
        }
    }
}

FileError OpenFailure(const std::string& path, int error) {
    return FileError{FileError::Kind::OpenFailed, path, error};
}

std::string FolderOf(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    if (slash == std::string::npos) {
        return ".";
    }
    return slash == 0 ? "/" : path.substr(0, slash);
}

std::string NameOf(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

struct Target {
    std::string path;
    bool exists = false;
    struct stat status {};
    int error = 0;
};

// Follows symbolic links to the file that a save really replaces, so that
// the new file lands where the player's link points and the link survives.
Target FollowLinks(std::string path) {
    for (int hop = 0; hop <= kMaxLinkHops; ++hop) {
        Target target;
        target.path = path;
        if (lstat(path.c_str(), &target.status) != 0) {
            // a missing name is a new file, also at the end of a dangling link
            target.error = errno == ENOENT ? 0 : errno;
            return target;
        }
        if (!S_ISLNK(target.status.st_mode)) {
            target.exists = true;
            return target;
        }
        std::string link(static_cast<std::size_t>(target.status.st_size) + 1, '\0');
        ssize_t length = 0;
        while ((length = readlink(path.c_str(), link.data(), link.size())) >= 0 &&
               static_cast<std::size_t>(length) >= link.size()) {
            // the link changed under us and grew; ask again with more room
            link.resize(link.size() * 2 + 64);
        }
        if (length < 0) {
            target.error = errno;
            return target;
        }
        link.resize(static_cast<std::size_t>(length));
        path = (!link.empty() && link[0] == '/') ? link : FolderOf(path) + "/" + link;
    }
    Target looped;
    looped.path = path;
    looped.error = ELOOP;
    return looped;
}

// How many random names are tried for the temporary file before giving up.
constexpr int kTemporaryNameAttempts = 100;

// O_EXCL with mode 0666 rather than mkstemp's 0600: the kernel then applies
// the umask itself, as for any new file, without touching the process umask.
// Sets `namesTaken` when every name tried already existed.
int CreateTemporaryBeside(const std::string& target, std::string& tempPath, bool& namesTaken) {
    static constexpr char kLetters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    std::random_device seed;
    std::mt19937 random(seed());
    std::uniform_int_distribution<int> pick(0, static_cast<int>(sizeof kLetters) - 2);
    const std::string base = NameOf(target).substr(0, kMaxTempBaseLength);
    namesTaken = false;
    for (int attempt = 0; attempt < kTemporaryNameAttempts; ++attempt) {
        std::string suffix(8, 'x');
        for (char& c : suffix) {
            c = kLetters[pick(random)];
        }
        tempPath = FolderOf(target) + "/." + base + "." + suffix + ".tmp";
        const int fd = RetryOnInterrupt([&] {
            return open(tempPath.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0666);
        });
        if (fd >= 0 || errno != EEXIST) {
            return fd;
        }
    }
    namesTaken = true;
    errno = EEXIST;
    return -1;
}

int WriteAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = write(fd, bytes.data(), bytes.size());
        if (written < 0) {
            if (errno == EINTR) {
                continue;
            }
            return errno;
        }
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return 0;
}

// Writes, flushes and closes the temporary file; returns the errno of the
// first failure, or 0.
int FillTemporary(int fd, const Target& target, std::string_view bytes) {
    int error = 0;
    if (target.exists) {
        if (fchmod(fd, target.status.st_mode & 0777) != 0) {
            error = errno;
        }
        // Only root may give a file away; for anyone else the owner already
        // matches, and a failure here must not stop the save.
        if (fchown(fd, target.status.st_uid, target.status.st_gid) != 0) {
            // the file then belongs to whoever saves it, as a new file would
        }
    }
    if (error == 0) {
        error = WriteAll(fd, bytes);
    }
    if (error == 0 && RetryOnInterrupt([&] { return fsync(fd); }) != 0) {
        error = errno;
    }
    // After a good fsync an interrupted close loses nothing: the data is on
    // disk and the descriptor is gone either way.
    if (close(fd) != 0 && error == 0 && errno != EINTR) {
        error = errno;
    }
    return error;
}

// After a rename the new name lives in the folder; until the folder is on
// disk, a power cut could bring back the earlier file or none.
int SyncFolder(const std::string& folder) {
    const int fd = RetryOnInterrupt([&] { return open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC); });
    if (fd < 0) {
        return errno;
    }
    int error = 0;
    // some file systems cannot sync a folder and say so with EINVAL; the
    // header says why that counts as saved
    if (RetryOnInterrupt([&] { return fsync(fd); }) != 0 && errno != EINVAL) {
        error = errno;
    }
    close(fd);
    return error;
}

} // namespace

std::optional<FileError> WriteSavedGameFile(const std::string& path, const GameState& game) {
    if (path.empty()) {
        return SaveFailure(path, ENOENT);
    }
    const Target target = FollowLinks(path);
    if (target.error != 0) {
        return SaveFailure(path, target.error);
    }
    if (NameOf(target.path).empty() || (target.exists && S_ISDIR(target.status.st_mode))) {
        return SaveFailure(path, EISDIR);
    }
    if (target.exists && !S_ISREG(target.status.st_mode)) {
        return FileError{FileError::Kind::NotReplaceable, path};
    }

    // A rename needs only the folder's permission, so without this check a
    // game the player made read-only to keep it safe would be replaced all
    // the same. AT_EACCESS asks as the effective user, so root keeps root's
    // rights, as it would writing in place.
    if (target.exists && faccessat(AT_FDCWD, target.path.c_str(), W_OK, AT_EACCESS) != 0) {
        if (errno == EACCES || errno == EPERM || errno == EROFS) {
            return FileError{FileError::Kind::WriteProtected, path, errno};
        }
        return SaveFailure(path, errno);
    }

    std::string tempPath;
    bool namesTaken = false;
    const int fd = CreateTemporaryBeside(target.path, tempPath, namesTaken);
    if (fd < 0) {
        if (namesTaken) {
            return FileError{FileError::Kind::NoTemporaryName, path, EEXIST};
        }
        return SaveFailure(path, errno);
    }
    int error = FillTemporary(fd, target, WriteSavedGame(game));
    if (error == 0 && RetryOnInterrupt([&] { return rename(tempPath.c_str(), target.path.c_str()); }) != 0) {
        error = errno;
    }
    if (error != 0) {
        FileError failure = SaveFailure(path, error);
        if (RetryOnInterrupt([&] { return unlink(tempPath.c_str()); }) != 0) {
            failure.leftover = tempPath;
            failure.leftoverError = errno;
        }
        return failure;
    }
    // From here on the game is saved, whatever the folder sync says.
    error = SyncFolder(FolderOf(target.path));
    if (error != 0) {
        return FileError{FileError::Kind::SavedUnconfirmed, path, error};
    }
    return std::nullopt;
}

std::optional<FileError> ReadSavedGameFile(const std::string& path, GameState& game) {
    // O_NONBLOCK: opening a FIFO with no writer would otherwise wait forever
    const int fd =
        RetryOnInterrupt([&] { return open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY); });
    if (fd < 0) {
        return OpenFailure(path, errno);
    }
    struct stat status {};
    if (fstat(fd, &status) != 0) {
        const int error = errno;
        close(fd);
        return OpenFailure(path, error);
    }
    if (!S_ISREG(status.st_mode)) {
        close(fd);
        return FileError{S_ISDIR(status.st_mode) ? FileError::Kind::OpenedFolder : FileError::Kind::NotAFile,
                         path};
    }

    std::string bytes(kMaxSavedGameBytes, '\0');
    std::size_t total = 0;
    while (total < bytes.size()) {
        const ssize_t got = read(fd, bytes.data() + total, bytes.size() - total);
        if (got < 0) {
            if (errno == EINTR) {
                continue;
            }
            const int error = errno;
            close(fd);
            return OpenFailure(path, error);
        }
        if (got == 0) {
            break;
        }
        total += static_cast<std::size_t>(got);
    }
    close(fd);
    bytes.resize(total);

    if (std::optional<ReadError> refused = ReadSavedGame(bytes, game)) {
        FileError failure{FileError::Kind::NotASavedGame, path};
        failure.refused = std::move(refused);
        return failure;
    }
    return std::nullopt;
}

} // namespace kivra
