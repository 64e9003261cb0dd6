#!/usr/bin/python3
# The independent side of the spreadsheet tests: reads the XLSX files that
# bdtovar writes with openpyxl, and writes the XLSX files it imports, with
# openpyxl or, for what openpyxl never writes (inline strings, cached
# formula values, broken parts), as a hand-made ZIP package.
#
#   spreadsheet_books.py read FILE          prints the sheet, one line a cell
#   spreadsheet_books.py write CASE FILE    writes the workbook CASE
import datetime
import sys
import zipfile

import openpyxl
from openpyxl.styles import Font


def read(path):
    book = openpyxl.load_workbook(path)
    sheet = book.worksheets[0]
    print("sheets=%s freeze=%s filter=%s" % (book.sheetnames, sheet.freeze_panes, sheet.auto_filter.ref))
    print("widths=%s" % [round(sheet.column_dimensions[c].width) for c in "ABCDEFGH"])
    rows = sheet.max_row  # before iter_rows, which makes the cells it visits
    for row in sheet.iter_rows(max_row=min(rows, 4)):
        print(" ".join("%r/%s/%s%s" % (c.value, c.data_type, c.number_format, "/bold" if c.font.b else "")
                       for c in row))
    print("rows=%d" % rows)


def supplier(path):
    """A supplier's price list: its own column names, an extra column, number
    cells, empty cells, a date and a boolean where a price belongs."""
    book = openpyxl.Workbook()
    sheet = book.active
    sheet.title = "Прайс"
    sheet.append(["Артикул", " товар ", "Розничная Цена", "Штрих-код", "Примечание", "СЕКЦИЯ"])
    sheet.append([101, "Молоко 3,2%", 119.9, "0460000000001", "новинка", 3])
    sheet.append(["102", "Хлеб «Дарницкий»", 45, None, None, None])
    sheet.append([103, "Сыр", datetime.date(2024, 3, 8), "", "", 1])
    sheet.append([104, "Чай", True, 4600000000029, "", 2])
    sheet.append([105, "Кофе", 1.234, None, None, None])
    sheet.append([None, None, None, None, "только примечание", None])
    sheet.append([106, "Сахар", "89,50", None, None, 16])
    book.create_sheet("Второй лист").append(["Код", "Наименование", "Цена"])
    book.save(path)


def numbers(path):
    """Prices and taxes as number cells: three decimals, float noise, taxes
    that a number cell holds without their leading zeros."""
    book = openpyxl.Workbook()
    sheet = book.active
    sheet.append(["Код", "Наименование", "Цена", "Налоги"])
    sheet.append([1, "Один", 10.005, None])
    sheet.append([2, "Два", 0.125, 4])
    sheet.append([3, "Три", 78.90000000000001, 30])
    sheet.append([4, "Четыре", 0.01, 200])
    book.save(path)


def titled(path):
    """A price list as suppliers send it: a cover sheet, then a merged title,
    a line with one column name in it, an empty row, and the header with
    its names in other words, units and notes."""
    book = openpyxl.Workbook()
    cover = book.active
    cover.title = "Обложка"
    cover.append(["ООО «Поставщик»"])
    cover.append(["Прайс-лист на 01.01.2027"])
    sheet = book.create_sheet("Прайс")
    sheet.append(["ООО «Поставщик»"])
    sheet.merge_cells("A1:E1")
    sheet.append(["Прайс-лист на 01.01.2027", None, None, "Цена"])
    sheet.append([])
    sheet.append(["Код товара", "Наименование товара", "Цена, руб.", "Отдел (секция)", "Штрих код"])
    sheet.append([301, "Кефир", 55.5, 2, "4600000000036"])
    sheet.append([302, "Ряженка", "60 руб.", 2, None])
    sheet.append([303, "Снежок", "", 2, None])
    book.create_sheet("Ещё").append(["Код", "Наименование", "Цена"])
    book.save(path)


def package(path, sheet_xml, shared=None, workbook=None, styles=None):
    workbook = workbook or (
        '<workbook xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main" '
        'xmlns:r="http://schemas.openxmlformats.org/officeDocument/2006/relationships">'
        '<sheets><sheet name="Лист1" sheetId="1" r:id="rId1"/></sheets></workbook>')
    rels = ('<Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships">'
            '<Relationship Id="rId1" Type="http://schemas.openxmlformats.org/officeDocument/2006/'
            'relationships/worksheet" Target="worksheets/sheet1.xml"/>'
            '<Relationship Id="rId2" Type="http://schemas.openxmlformats.org/officeDocument/2006/'
            'relationships/sharedStrings" Target="sharedStrings.xml"/>'
            + ('<Relationship Id="rId3" Type="http://schemas.openxmlformats.org/officeDocument/2006/'
               'relationships/styles" Target="styles.xml"/>' if styles else '') + '</Relationships>')
    with zipfile.ZipFile(path, "w", zipfile.ZIP_DEFLATED) as z:
        z.writestr("[Content_Types].xml", "<Types/>")
        z.writestr("xl/workbook.xml", workbook)
        z.writestr("xl/_rels/workbook.xml.rels", rels)
        if shared is not None:
            z.writestr("xl/sharedStrings.xml", shared)
        if styles:
            z.writestr("xl/styles.xml", styles)
        if callable(sheet_xml):
            sheet_xml(z)
        else:
            z.writestr("xl/worksheets/sheet1.xml", sheet_xml)


MAIN = 'xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main"'
SHARED = ('<sst %s><si><t>Код</t></si><si><r><t>Наимено</t></r><r><t>вание</t></r>'
          '<rPh><t>чтение</t></rPh></si><si><t xml:space="preserve"> Цена </t></si></sst>' % MAIN)


def handmade(path):
    """Shared strings with rich-text runs, inline strings, cached formula
    values (number and text), a row past an empty one, a cell reference gap,
    and a shared-string index out of range."""
    sheet = ('<worksheet %s><sheetData>'
             '<row r="1"><c r="A1" t="s"><v>0</v></c><c r="B1" t="s"><v>1</v></c>'
             '<c r="C1" t="s"><v>2</v></c></row>'
             '<row r="2"><c r="A2" t="inlineStr"><is><t>201</t></is></c>'
             '<c r="B2" t="inlineStr"><is><r><t>Вода </t></r><r><t>«Родник»</t></r></is></c>'
             '<c r="C2"><f>12.25*2</f><v>24.5</v></c></row>'
             '<row r="4"><c r="A4"><f>200+2</f><v>202</v></c>'
             '<c r="B4" t="str"><f>"Со"&amp;"к"</f><v>Сок</v></c><c r="C4"><v>80</v></c></row>'
             '<row r="5"><c r="A5"><v>203</v></c><c r="B5" t="s"><v>7</v></c><c r="C5"><v>1</v></c></row>'
             '<row r="6"><c r="A6" t="inlineStr"><is><t>204</t></is></c><c r="C6" t="b"><v>1</v></c>'
             '<c r="B6" t="inlineStr"><is><t>Квас</t></is></c></row>'
             '</sheetData></worksheet>' % MAIN)
    package(path, sheet, SHARED)


def extremes(path):
    """Numbers no date or price can be: date-styled cells of 1e308, NaN,
    -1e300 and 2^63 - 1024 in the name column, prices of NaN and infinity."""
    cells = "".join('<row r="%d"><c r="A%d"><v>%d</v></c><c r="B%d" s="1"><v>%s</v></c>'
                        '<c r="C%d"%s><v>%s</v></c></row>' % (n, n, n, n, name, n, style, price)
                        for n, name, style, price in [
                            (2, "1e308", "", "1"), (3, "NaN", "", "1"), (4, "-1e300", "", "1"),
                            (5, "9223372036854774784", "", "1"), (6, "45000", "", "nan"),
                            (7, "45000", ' s="1"', "inf"), (8, "45000", "", "-inf")])
    sheet = ('<worksheet %s><sheetData><row r="1"><c r="A1" t="inlineStr"><is><t>Код</t></is></c>'
             '<c r="B1" t="inlineStr"><is><t>Наименование</t></is></c>'
             '<c r="C1" t="inlineStr"><is><t>Цена</t></is></c></row>%s</sheetData></worksheet>' % (MAIN, cells))
    styles = '<styleSheet %s><cellXfs count="2"><xf numFmtId="0"/><xf numFmtId="14"/></cellXfs></styleSheet>' % MAIN
    package(path, sheet, "<sst %s/>" % MAIN, None, styles)


def nosheet(path):
    package(path, "<worksheet/>", None, '<workbook %s><sheets/></workbook>' % MAIN)


def doctype(path):
    sheet = ('<?xml version="1.0"?><!DOCTYPE lol [<!ENTITY a "aaaaaaaaaa">]>'
             '<worksheet %s><sheetData><row r="1"><c t="inlineStr"><is><t>&a;</t></is></c></row>'
             '</sheetData></worksheet>' % MAIN)
    package(path, sheet, SHARED)


def bomb(path):
    """A sheet that inflates past 256 MB from a few hundred kilobytes."""
    def write(z):
        with z.open("xl/worksheets/sheet1.xml", "w", force_zip64=True) as f:
            f.write(('<worksheet %s><sheetData>' % MAIN).encode())
            block = b" " * (1 << 20)
            for _ in range(300):
                f.write(block)
            f.write(b"</sheetData></worksheet>")
    package(path, write, SHARED)


def broken(path):
    handmade(path)
    with open(path, "rb") as f:
        data = f.read()
    with open(path, "wb") as f:
        f.write(data[: len(data) // 2])


if __name__ == "__main__":
    if sys.argv[1] == "read":
        read(sys.argv[2])
    else:
        globals()[sys.argv[2]](sys.argv[3])
