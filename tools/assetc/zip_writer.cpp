/*
 * Builds a zip archive in memory and checks one by reading it back through libzip. buildZip
 * appends each entry's local header and body to the output while collecting matching directory
 * records in a second string, which goes after the last entry, followed by the end record. With a
 * password, each file body passes through a fresh PkwareCipher first. verifyZip works from the
 * finished bytes and the same entry list, comparing names and data in order.
 */
#include "tools/assetc/zip_writer.h"

#include <zip.h>
#include <zlib.h>

#include <cstdint>
#include <random>
#include <stdexcept>

namespace assetc {

namespace {

// Year since 1980 sits from bit 9, month from bit 5, day in the low bits: 44, 1, 1 gives 0x5821.
constexpr uint16_t kDosDate = ((2024 - 1980) << 9) | (1 << 5) | 1;  // 2024-01-01
constexpr uint16_t kDosTime = 0;

// Writes the low byte first whatever the host's byte order; put32 likewise writes its low half
// first, so 0x04034b50 becomes 50 4b 03 04.
void put16(std::string& out, uint32_t v) {
    out.push_back(static_cast<char>(v & 0xff));
    out.push_back(static_cast<char>((v >> 8) & 0xff));
}
void put32(std::string& out, uint32_t v) {
    put16(out, v & 0xffff);
    put16(out, v >> 16);
}

// The traditional PKWARE stream cipher.
class PkwareCipher {
public:
    // The password only advances the key state. That state then changes with every byte, so an
    // object serves one entry, from its first byte to its last.
    explicit PkwareCipher(const std::string& password) {
        for (char c : password) update(static_cast<uint8_t>(c));
    }
    uint8_t encrypt(uint8_t plain) {
        uint32_t t = (keys_[2] | 2u) & 0xffffu;
        uint8_t mask = static_cast<uint8_t>(((t * (t ^ 1u)) >> 8) & 0xffu);
        // The mask is taken before the update, and the update uses the plain byte. A reader
        // recovers that byte with the same mask and can then keep its keys in step.
        update(plain);
        return plain ^ mask;
    }

private:
    // A bare CRC-32 table step, without the inversion before and after that zlib's crc32 applies,
    // so the two are not interchangeable.
    static uint32_t crcByte(uint32_t crc, uint8_t b) {
        static const auto table = [] {
            std::vector<uint32_t> t(256);
            for (uint32_t n = 0; n < 256; ++n) {
                uint32_t c = n;
                for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xedb88320u ^ (c >> 1) : c >> 1;
                t[n] = c;
            }
            return t;
        }();
        return (crc >> 8) ^ table[(crc ^ b) & 0xffu];
    }
    void update(uint8_t c) {
        // The order matters: each key is updated from the new value of the one before it.
        keys_[0] = crcByte(keys_[0], c);
        keys_[1] = (keys_[1] + (keys_[0] & 0xffu)) * 134775813u + 1u;
        keys_[2] = crcByte(keys_[2], static_cast<uint8_t>(keys_[1] >> 24));
    }
    uint32_t keys_[3] = {0x12345678u, 0x23456789u, 0x34567890u};
};

}  // namespace

std::string buildZip(const std::vector<ZipEntry>& entries, const std::string& password) {
    std::string out, central;
    for (const ZipEntry& e : entries) {
        const bool folder = !e.name.empty() && e.name.back() == '/';
        const bool encrypted = !password.empty() && !folder;
        // Taken over the plain data, also for encrypted entries, since readers check it after
        // decrypting.
        uint32_t crc = static_cast<uint32_t>(
            crc32(0, reinterpret_cast<const Bytef*>(e.data.data()), static_cast<uInt>(e.data.size())));
        std::string body = e.data;
        if (encrypted) {
            // The 12-byte header is seeded from the content, not from a random source.
            std::seed_seq seed(e.name.begin(), e.name.end());
            std::mt19937 random(seed);
            // Mixing in the checksum gives entries with the same name but different data different
            // header bytes.
            random.seed(random() ^ crc);
            std::string header(12, '\0');
            for (int i = 0; i < 11; ++i) header[static_cast<size_t>(i)] = static_cast<char>(random() & 0xff);
            // Readers compare the last decrypted header byte with the checksum's top byte to
            // detect a wrong password early.
            header[11] = static_cast<char>(crc >> 24);
            PkwareCipher cipher(password);
            std::string sealed;
            // Header and data run through the cipher as one stream, because the data's keys depend
            // on the header bytes.
            for (char c : header + body)
                sealed.push_back(static_cast<char>(cipher.encrypt(static_cast<uint8_t>(c))));
            body = sealed;
        }
        // Taken before the local header is appended, as the directory must point at its first
        // byte.
        const uint32_t offset = static_cast<uint32_t>(out.size());
        const uint16_t flags = encrypted ? 1 : 0;
        // These fields have the same order in local and directory headers. The stored size
        // includes the encryption header: 5 encrypted bytes are recorded as 17 stored and 5
        // original.
        auto common = [&](std::string& s) {
            put16(s, 20);  // version needed
            put16(s, flags);
            put16(s, 0);  // stored
            put16(s, kDosTime);
            put16(s, kDosDate);
            put32(s, crc);
            put32(s, static_cast<uint32_t>(body.size()));
            put32(s, static_cast<uint32_t>(e.data.size()));
            put16(s, static_cast<uint32_t>(e.name.size()));
            put16(s, 0);  // extra field length
        };
        put32(out, 0x04034b50u);
        common(out);
        out += e.name;
        out += body;
        put32(central, 0x02014b50u);
        put16(central, 20);  // version made by
        common(central);
        put16(central, 0);  // comment length
        put16(central, 0);  // disk
        put16(central, 0);  // internal attributes
        // 0x10 is the DOS directory attribute.
        put32(central, folder ? 0x10u : 0u);
        put32(central, offset);
        central += e.name;
    }
    const uint32_t centralOffset = static_cast<uint32_t>(out.size());
    out += central;
    put32(out, 0x06054b50u);
    put16(out, 0);
    put16(out, 0);
    // The count appears twice, for this disk and for the whole archive. With no entries, the
    // output is just this 22-byte end record.
    put16(out, static_cast<uint32_t>(entries.size()));
    put16(out, static_cast<uint32_t>(entries.size()));
    put32(out, static_cast<uint32_t>(central.size()));
    put32(out, centralOffset);
    put16(out, 0);
    return out;
}

void verifyZip(const std::string& archive, const std::vector<ZipEntry>& entries, const std::string& password,
               const std::string& what) {
    zip_error_t error;
    zip_error_init(&error);
    // The zero leaves the buffer with the caller: libzip reads the archive in place, so it must
    // outlive the zip handle.
    zip_source_t* source = zip_source_buffer_create(archive.data(), archive.size(), 0, &error);
    zip_t* zip = source ? zip_open_from_source(source, ZIP_RDONLY | ZIP_CHECKCONS, &error) : nullptr;
    if (!zip) {
        std::string message = zip_error_strerror(&error);
        // A successful open takes over the source, so it is freed by hand only when opening
        // failed.
        if (source) zip_source_free(source);
        zip_error_fini(&error);
        throw std::runtime_error(what + ": libzip cannot open the archive: " + message);
    }
    zip_error_fini(&error);
    std::string problem;
    if (zip_get_num_entries(zip, 0) != static_cast<zip_int64_t>(entries.size()))
        problem = "wrong entry count";
    for (size_t i = 0; problem.empty() && i < entries.size(); ++i) {
        const char* name = zip_get_name(zip, i, 0);
        if (!name || entries[i].name != name) {
            problem = "entry " + std::to_string(i) + " has the wrong name";
            break;
        }
        zip_file_t* file =
            zip_fopen_index_encrypted(zip, i, 0, password.empty() ? nullptr : password.c_str());
        if (!file) {
            problem = entries[i].name + ": " + zip_strerror(zip);
            break;
        }
        // One spare byte exposes entries that are too long: for 3 expected bytes, a longer entry
        // fills all 4 and the comparison fails.
        std::string data(entries[i].data.size() + 1, '\0');
        zip_int64_t n = zip_fread(file, data.data(), data.size());
        zip_fclose(file);
        if (n < 0 || data.substr(0, static_cast<size_t>(n)) != entries[i].data)
            problem = entries[i].name + ": wrong data";
    }
    // Problems are kept as text and thrown only after closing, so the handle is released on
    // failure too.
    zip_close(zip);
    if (!problem.empty()) throw std::runtime_error(what + ": " + problem);
}

}  // namespace assetc
