// Counted strings as they lie in our records: one length byte followed by
// up to N Windows-1252 characters in a slot of N + 1 bytes. The bytes of the
// slot behind the characters are not read and are left alone on writing.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

template <std::size_t N>
struct __attribute__((packed)) TShortString {
    static_assert(N >= 1 && N <= 255, "a counted string holds 1 to 255 characters");
    static constexpr std::size_t Kapazitaet = N;

    std::uint8_t Laenge;
    char Zeichen[N];

    // The characters; a length byte beyond the slot (never written by us)
    // is read as a full slot.
    std::string_view Text() const {
        std::size_t n = Laenge > N ? N : Laenge;
        return std::string_view(Zeichen, n);
    }
    std::string Str() const { return std::string(Text()); }

    // Stores the text cut to N characters; the rest of the slot is untouched.
    void Setzen(std::string_view s) {
        std::size_t n = s.size() > N ? N : s.size();
        Laenge = static_cast<std::uint8_t>(n);
        if (n) std::memcpy(Zeichen, s.data(), n);
    }
    void Leeren() { Laenge = 0; }
    bool Leer() const { return Laenge == 0; }

    bool operator==(std::string_view s) const { return Text() == s; }
};

static_assert(sizeof(TShortString<200>) == 201);
static_assert(sizeof(TShortString<255>) == 256);
static_assert(sizeof(TShortString<5>) == 6);
