#pragma once

#include <fcntl.h>
#include <linux/fs.h>
#include <sqlite3.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <filesystem>
#include <string>

// Opens the settings file with a separate connection, as a second program would.
class RawDatabase {
  public:
    explicit RawDatabase(const std::filesystem::path& file) {
        sqlite3_open_v2(file.c_str(), &db_, SQLITE_OPEN_READWRITE, nullptr);
    }
    ~RawDatabase() { sqlite3_close(db_); }
    RawDatabase(const RawDatabase&) = delete;

    // The first column of the first row, as text; "<none>" when there is no row.
    std::string query(const std::string& sql) const {
        sqlite3_stmt* st = nullptr;
        std::string out = "<error>";
        if (sqlite3_prepare_v2(db_, sql.c_str(), -1, &st, nullptr) == SQLITE_OK) {
            int rc = sqlite3_step(st);
            if (rc == SQLITE_ROW) {
                auto* t = sqlite3_column_text(st, 0);
                out = t ? reinterpret_cast<const char*>(t) : "<null>";
            } else if (rc == SQLITE_DONE) {
                out = "<none>";
            }
        }
        sqlite3_finalize(st);
        return out;
    }
    bool exec(const std::string& sql) {
        return sqlite3_exec(db_, sql.c_str(), nullptr, nullptr, nullptr) == SQLITE_OK;
    }

  private:
    sqlite3* db_ = nullptr;
};

// Makes a file or folder unwritable for this process, root included (root ignores the mode
// bits, not the immutable flag), and undoes it at the end of the scope.
class Unwritable {
  public:
    explicit Unwritable(std::filesystem::path p) : path_(std::move(p)) {
        if (::geteuid() == 0) {
            immutable(true);
        } else {
            std::filesystem::permissions(path_,
                                         std::filesystem::perms::owner_write |
                                             std::filesystem::perms::group_write |
                                             std::filesystem::perms::others_write,
                                         std::filesystem::perm_options::remove);
        }
    }
    ~Unwritable() {
        if (::geteuid() == 0)
            immutable(false);
        else
            std::filesystem::permissions(path_, std::filesystem::perms::owner_write,
                                         std::filesystem::perm_options::add);
    }
    // Whether the file system honoured it.
    bool holds() const {
        std::filesystem::path probe =
            std::filesystem::is_directory(path_) ? path_ / "probe" : path_;
        int fd = ::open(probe.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0644);
        if (fd < 0) return true;
        ::close(fd);
        if (probe != path_) std::filesystem::remove(probe);
        return false;
    }

  private:
    void immutable(bool on) {
        int fd = ::open(path_.c_str(), O_RDONLY | O_NONBLOCK);
        if (fd < 0) return;
        int flags = 0;
        if (::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0) {
            flags = on ? flags | FS_IMMUTABLE_FL : flags & ~FS_IMMUTABLE_FL;
            ::ioctl(fd, FS_IOC_SETFLAGS, &flags);
        }
        ::close(fd);
    }
    std::filesystem::path path_;
};
