#include "io/files.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <random>

#ifdef _WIN32
#include <io.h>
#else
#include <fcntl.h>
#include <unistd.h>
#endif

namespace io {

std::string DisplayPath(const std::filesystem::path &path) {
    const std::u8string u8 = path.u8string();
    return std::string(u8.begin(), u8.end());
}

std::string ReasonOf(int errorNumber) {
    switch (errorNumber) {
        case ENOENT:
            return "нет такого файла или папки";
        case EACCES:
        case EPERM:
            return "доступ запрещён";
        case ENOSPC:
            return "на диске нет места";
        case EROFS:
            return "файловая система только для чтения";
        case EISDIR:
            return "это папка, а не файл";
        case ENOTDIR:
            return "часть пути не является папкой";
        case EEXIST:
            return "файл уже существует";
        case EBUSY:
            return "файл занят";
        case EMFILE:
        case ENFILE:
            return "открыто слишком много файлов";
        case EIO:
            return "ошибка ввода-вывода";
        default:
            return std::strerror(errorNumber);
    }
}

namespace {

std::string Failure(const char *what, const std::filesystem::path &path, int errorNumber) {
    return std::string(what) + " \"" + DisplayPath(path) + "\": " + ReasonOf(errorNumber) + ".";
}

std::filesystem::path TemporaryBeside(const std::filesystem::path &path) {
    std::random_device device;
    std::filesystem::path temporary = path;
    temporary += ".tmp" + std::to_string(device() % 1000000);
    return temporary;
}

}  // namespace

ReadResult ReadWholeFile(const std::filesystem::path &path) {
    ReadResult result;
    std::error_code ec;
    if (std::filesystem::is_directory(path, ec)) {
        result.error = Failure("Не удалось прочитать файл", path, EISDIR);
        return result;
    }
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        const int err = errno != 0 ? errno : ENOENT;
        result.missing = !std::filesystem::exists(path, ec);
        result.error = Failure("Не удалось открыть файл", path, result.missing ? ENOENT : err);
        return result;
    }
    std::string bytes;
    in.seekg(0, std::ios::end);
    const std::streamoff size = in.tellg();
    in.seekg(0, std::ios::beg);
    if (size > 0) {
        bytes.resize(static_cast<std::size_t>(size));
        in.read(bytes.data(), size);
        bytes.resize(static_cast<std::size_t>(in.gcount()));
    }
    if (in.bad()) {
        result.error = Failure("Не удалось прочитать файл", path, EIO);
        return result;
    }
    result.bytes = std::move(bytes);
    return result;
}

std::string WriteFileAtomically(const std::filesystem::path &path, std::string_view bytes) {
    const std::filesystem::path temporary = TemporaryBeside(path);
    std::FILE *file = nullptr;
#ifdef _WIN32
    file = _wfopen(temporary.c_str(), L"wb");
#else
    file = std::fopen(temporary.c_str(), "wb");
#endif
    if (file == nullptr)
        return Failure("Не удалось создать файл", path, errno);

    bool ok = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
    int err = ok ? 0 : errno;
    if (ok && std::fflush(file) != 0)
        ok = false, err = errno;
#ifndef _WIN32
    if (ok && ::fsync(fileno(file)) != 0)
        ok = false, err = errno;
#endif
    if (std::fclose(file) != 0 && ok)
        ok = false, err = errno;

    std::error_code ec;
    if (ok) {
        std::filesystem::rename(temporary, path, ec);
        if (!ec)
            return {};
        err = ec.value();
    }
    std::filesystem::remove(temporary, ec);
    return Failure("Не удалось записать файл", path, err);
}

}  // namespace io
