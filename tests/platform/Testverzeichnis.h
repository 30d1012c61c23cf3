// A fresh, empty folder per test, removed afterwards.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <string>

struct TTestverzeichnis {
    std::filesystem::path pfad;
    TTestverzeichnis() {
        std::string vorlage = (std::filesystem::temp_directory_path() / "halvora-test-XXXXXX").string();
        // mkdtemp overwrites the trailing XXXXXX inside vorlage and creates that folder, returning
        // vorlage's own buffer.
        char* p = ::mkdtemp(vorlage.data());
        pfad = p ? p : vorlage;
    }
    ~TTestverzeichnis() {
        std::error_code ec;
        // With the error_code overload a failed removal cannot throw from the destructor.
        std::filesystem::remove_all(pfad, ec);
    }
    std::string datei(const std::string& name) const { return (pfad / name).string(); }
};
