// The XLSX import over arbitrary sheet XML: the input becomes the sheet of a
// workbook whose other parts are fixed (a date style at index 1, shared
// strings of a header), packed uncompressed so that the mutations reach the
// cells rather than the deflate stream. Numbers from the dictionary
// (fuzz/dicts/xlsx_sheet.dict: huge, tiny, NaN, infinities, 2^63 and its
// neighbours) land in date-styled and price cells; the sanitizers watch every
// conversion. Neither a crash nor a result other than done, done with
// refusals or failed may come out.
#include <zip.h>

#include <string>

#include "convert/spreadsheet_import.h"
#include "fuzz_support.h"

namespace {

const char Main[] = "xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\"";

const std::string Workbook = std::string("<workbook ") + Main +
                             " xmlns:r=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships\">"
                             "<sheets><sheet name=\"S\" sheetId=\"1\" r:id=\"rId1\"/></sheets></workbook>";
const std::string Relationships =
    "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
    "<Relationship Id=\"rId1\" Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/"
    "worksheet\" Target=\"worksheets/sheet1.xml\"/>"
    "<Relationship Id=\"rId2\" Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/"
    "sharedStrings\" Target=\"sharedStrings.xml\"/>"
    "<Relationship Id=\"rId3\" Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/"
    "styles\" Target=\"styles.xml\"/></Relationships>";
// The header's three names (code, name, price) as the package holds them,
// in UTF-8 whatever the encoding this file is compiled from.
const std::string Shared = std::string("<sst ") + Main +
                           "><si><t>\xd0\x9a\xd0\xbe\xd0\xb4</t></si>"
                           "<si><t>\xd0\x9d\xd0\xb0\xd0\xb8\xd0\xbc\xd0\xb5\xd0\xbd\xd0\xbe\xd0\xb2\xd0\xb0\xd0\xbd\xd0\xb8\xd0\xb5</t></si>"
                           "<si><t>\xd0\xa6\xd0\xb5\xd0\xbd\xd0\xb0</t></si></sst>";
const std::string Styles = std::string("<styleSheet ") + Main +
                           "><cellXfs count=\"2\"><xf numFmtId=\"0\"/><xf numFmtId=\"14\"/></cellXfs></styleSheet>";

// Adds `bytes` (kept alive by the caller until zip_close) as a stored entry.
bool AddStored(zip_t* archive, const char* name, const void* bytes, size_t size) {
    zip_source_t* source = zip_source_buffer(archive, bytes, size, 0);
    if (!source) return false;
    const zip_int64_t index = zip_file_add(archive, name, source, ZIP_FL_OVERWRITE);
    if (index < 0) {
        zip_source_free(source);
        return false;
    }
    return zip_set_file_compression(archive, static_cast<zip_uint64_t>(index), ZIP_CM_STORE, 0) == 0;
}

bool WriteBook(const char* path, const uint8_t* sheet, size_t size) {
    int error = 0;
    zip_t* archive = zip_open(path, ZIP_CREATE | ZIP_TRUNCATE, &error);
    if (!archive) return false;
    const bool added = AddStored(archive, "[Content_Types].xml", "<Types/>", 8) &&
                       AddStored(archive, "xl/workbook.xml", Workbook.data(), Workbook.size()) &&
                       AddStored(archive, "xl/_rels/workbook.xml.rels", Relationships.data(), Relationships.size()) &&
                       AddStored(archive, "xl/sharedStrings.xml", Shared.data(), Shared.size()) &&
                       AddStored(archive, "xl/styles.xml", Styles.data(), Styles.size()) &&
                       AddStored(archive, "xl/worksheets/sheet1.xml", sheet, size);
    if (!added) {
        zip_discard(archive);
        return false;
    }
    return zip_close(archive) == 0;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 1) return 0;
    FuzzBackend();
    if (!WriteBook("sheet.xlsx", data + 1, size - 1)) return 0;
    // The first byte chooses a new file or an update of one record.
    const bool update = data[0] & 1;
    if (update) {
        static const char record[] =
            "7460000000000100000101Milk                                    0000010000031000\r\n";
        if (!WriteWhole("goods.tov", reinterpret_cast<const uint8_t*>(record), sizeof record - 1)) return 0;
    }
    const ExchangeResult result = ImportSpreadsheet("sheet.xlsx", "goods.tov", update);
    FUZZ_EXPECT(result == ExchangeResult::Done || result == ExchangeResult::DoneWithRefusals ||
                result == ExchangeResult::Failed);
    return 0;
}
