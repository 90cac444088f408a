#!/usr/bin/env python3
"""Builds a document described in JSON with python-docx, for comparison.

Reads the model that bench_documents writes (page set-up, paragraphs and
tables with their texts, sizes, shading, borders and alignment), builds the
same document with python-docx and saves it; prints the seconds spent
building and saving, JSON reading left out.
"""
import json
import sys
import time

from docx import Document
from docx.enum.section import WD_ORIENT
from docx.enum.table import WD_TABLE_ALIGNMENT
from docx.enum.text import WD_ALIGN_PARAGRAPH, WD_BREAK
from docx.oxml import OxmlElement
from docx.oxml.ns import qn
from docx.shared import Pt


def right_to_left_run(run, size, font):
    properties = run._element.get_or_add_rPr()
    if font:
        fonts = OxmlElement("w:rFonts")
        for attribute in ("w:ascii", "w:hAnsi", "w:cs"):
            fonts.set(qn(attribute), font)
        properties.insert(0, fonts)
    if size:
        run.font.size = Pt(size)
        size_cs = OxmlElement("w:szCs")
        size_cs.set(qn("w:val"), str(int(round(size * 2))))
        properties.append(size_cs)
    properties.append(OxmlElement("w:rtl"))


def right_to_left_paragraph(paragraph, centred):
    paragraph._p.get_or_add_pPr().append(OxmlElement("w:bidi"))
    if centred:
        paragraph.alignment = WD_ALIGN_PARAGRAPH.CENTER


def fill_cell(cell, model):
    lines = model["text"].split("\r\n")
    first = cell.paragraphs[0]
    paragraphs = [first] + [cell.add_paragraph() for _ in lines[1:]]
    for paragraph, line in zip(paragraphs, lines):
        right_to_left_paragraph(paragraph, model["centred"])
        if line:
            right_to_left_run(paragraph.add_run(line), model["size"], None)
    properties = cell._tc.get_or_add_tcPr()
    if model["borders"]:
        borders = OxmlElement("w:tcBorders")
        for side in ("top", "left", "bottom", "right"):
            border = OxmlElement("w:" + side)
            border.set(qn("w:val"), "single")
            border.set(qn("w:sz"), "4")
            borders.append(border)
        properties.append(borders)
    if model["shaded"]:
        shading = OxmlElement("w:shd")
        shading.set(qn("w:val"), "clear")
        shading.set(qn("w:fill"), "C0C0C0")
        properties.append(shading)
    if model["vcentre"]:
        alignment = OxmlElement("w:vAlign")
        alignment.set(qn("w:val"), "center")
        properties.append(alignment)


def build(model, output):
    document = Document()
    section = document.sections[0]
    page = model["page"]
    if page["landscape"]:
        section.orientation = WD_ORIENT.LANDSCAPE
        section.page_width, section.page_height = section.page_height, section.page_width
    section.top_margin, section.left_margin = Pt(page["top"]), Pt(page["left"])
    section.right_margin, section.bottom_margin = Pt(page["right"]), Pt(page["bottom"])
    for block in model["blocks"]:
        if block["kind"] == "p":
            paragraph = document.add_paragraph()
            right_to_left_paragraph(paragraph, block["centred"])
            if block["pageBreak"]:
                paragraph.add_run().add_break(WD_BREAK.PAGE)
            if block["text"]:
                right_to_left_run(paragraph.add_run(block["text"]), block["size"], block["font"])
            continue
        table = document.add_table(rows=block["rows"], cols=block["columns"])
        table.alignment = WD_TABLE_ALIGNMENT.CENTER
        table._tbl.tblPr.append(OxmlElement("w:bidiVisual"))
        for index, width in enumerate(block["widths"]):
            for cell in table.columns[index].cells:
                cell.width = Pt(width)
        for row, cells in zip(table.rows, block["cells"]):
            for cell, cell_model in zip(row.cells, cells):
                fill_cell(cell, cell_model)
    document.save(output)


def main():
    with open(sys.argv[1], encoding="utf-8") as source:
        model = json.load(source)
    start = time.perf_counter()
    build(model, sys.argv[2])
    print(f"{time.perf_counter() - start:.6f}")


if __name__ == "__main__":
    main()
