#pragma once
// The tests' one builder of a common file's record line: the fields in the
// layout's order, the name (Windows-1251) padded with blanks or cut to its
// 40 characters. The other fields go in as given, so that a test can also
// build a line with a field of the wrong width or content.

#include <string>

inline std::string RecordLine(char status, const std::string& barcode, const std::string& code,
                              std::string name, const std::string& priceDeptTaxes) {
    name.resize(40, ' ');
    return status + barcode + code + name + priceDeptTaxes;
}
