#!/usr/bin/python3
"""Writes the office templates the preview tests render into the folder given: letters,
tables and slides in ODF and OOXML, plain text, CSV, and a damaged DOCX."""
import sys

import docx
from docx.enum.section import WD_ORIENT
from docx.shared import Cm
from odf.draw import Frame, Page, TextBox
from odf.opendocument import (OpenDocumentPresentation, OpenDocumentSpreadsheet,
                              OpenDocumentText)
from odf.style import MasterPage, PageLayout, PageLayoutProperties
from odf.table import Table, TableCell, TableRow
from odf.text import P


def letter_docx(path, landscape=False):
    d = docx.Document()
    if landscape:
        section = d.sections[0]
        section.orientation = WD_ORIENT.LANDSCAPE
        section.page_width, section.page_height = Cm(29.7), Cm(21.0)
    d.add_heading("Kündigung des Abonnements", 1)
    for i in range(6):
        d.add_paragraph("Sehr geehrte Damen und Herren, hiermit kündige ich zum %d. Mai. " % (i + 1)
                        * 3)
    d.save(path)


def letter_odt(path):
    doc = OpenDocumentText()
    for i in range(12):
        doc.text.addElement(P(text="Brief, Absatz %d: Mit freundlichen Grüßen. " % i * 4))
    doc.save(path)


def table_ods(path):
    doc = OpenDocumentSpreadsheet()
    table = Table(name="Kosten")
    for r in range(30):
        row = TableRow()
        for c in range(6):
            cell = TableCell(valuetype="float", value=r * c + 1)
            cell.addElement(P(text=str(r * c + 1)))
            row.addElement(cell)
        table.addElement(row)
    doc.spreadsheet.addElement(table)
    doc.save(path)


def slides_odp(path):
    doc = OpenDocumentPresentation()
    layout = PageLayout(name="Folie")
    layout.addElement(PageLayoutProperties(margin="0cm", pagewidth="28cm", pageheight="21cm",
                                           printorientation="landscape"))
    doc.automaticstyles.addElement(layout)
    master = MasterPage(name="Standard", pagelayoutname=layout)
    doc.masterstyles.addElement(master)
    page = Page(masterpagename=master)
    doc.presentation.addElement(page)
    frame = Frame(width="24cm", height="12cm", x="2cm", y="3cm")
    box = TextBox()
    for line in ("Jahresplanung", "Ziele", "Termine", "Kosten"):
        box.addElement(P(text=line))
    frame.addElement(box)
    page.addElement(frame)
    doc.save(path)


def main(folder):
    letter_docx(folder + "/Brief.docx")
    letter_odt(folder + "/Brief.odt")
    letter_docx(folder + "/Quer.DOCX", landscape=True)
    table_ods(folder + "/Tabelle.ods")
    slides_odp(folder + "/Folien.odp")
    with open(folder + "/Notiz.txt", "w") as f:
        f.write("Einkaufsliste\n" + "Milch, Brot, Käse\n" * 20)
    with open(folder + "/Daten.csv", "w") as f:
        f.write("".join("%d,%d,%d\n" % (i, i * i, i * 3) for i in range(40)))
    with open(folder + "/Brief.docx", "rb") as f:
        whole = f.read()
    with open(folder + "/Kaputt.docx", "wb") as f:
        f.write(whole[:len(whole) // 3])


if __name__ == "__main__":
    main(sys.argv[1])
