#!/usr/bin/env python3
"""Writes the two notes of the sample medium, "VorInst.pdf" and "NachInst.pdf".

Usage: make_documents.py <folder>

Each is a one-page PDF with a few lines of German text in a standard font, its
cross-reference table built from the real byte offsets of its objects.
"""

import sys
from pathlib import Path

DOCUMENTS = {
    "VorInst.pdf": (
        "Hinweise vor der Installation",
        [
            "Bitte schließen Sie alle laufenden Programme,",
            "bevor Sie die Installation starten.",
            "Für die Installation sind Administratorrechte nötig.",
        ],
    ),
    "NachInst.pdf": (
        "Hinweise nach der Installation",
        [
            "Die Installation ist abgeschlossen.",
            "Starten Sie den Rechner neu, bevor Sie das Programm",
            "zum ersten Mal verwenden.",
        ],
    ),
}


def pdf_text(text):
    """A literal string in the font's Windows encoding."""
    raw = text.encode("cp1252")
    for special in (b"\\", b"(", b")"):
        raw = raw.replace(special, b"\\" + special)
    return b"(" + raw + b")"


def content(title, lines):
    ops = [b"BT", b"/F1 18 Tf", b"72 770 Td", pdf_text(title) + b" Tj", b"/F1 12 Tf"]
    for line in lines:
        ops += [b"0 -24 Td", pdf_text(line) + b" Tj"]
    ops.append(b"ET")
    return b"\n".join(ops) + b"\n"


def pdf(title, lines):
    stream = content(title, lines)
    objects = [
        b"<< /Type /Catalog /Pages 2 0 R >>",
        b"<< /Type /Pages /Kids [3 0 R] /Count 1 >>",
        b"<< /Type /Page /Parent 2 0 R /MediaBox [0 0 595 842]"
        b" /Resources << /Font << /F1 4 0 R >> >> /Contents 5 0 R >>",
        b"<< /Type /Font /Subtype /Type1 /BaseFont /Helvetica /Encoding /WinAnsiEncoding >>",
        b"<< /Length %d >>\nstream\n" % len(stream) + stream + b"endstream",
        b"<< /Title " + pdf_text(title) + b" >>",
    ]
    out = bytearray(b"%PDF-1.4\n%\xe2\xe3\xcf\xd3\n")
    offsets = []
    for number, body in enumerate(objects, start=1):
        offsets.append(len(out))
        out += b"%d 0 obj\n" % number + body + b"\nendobj\n"
    xref = len(out)
    # Every entry is exactly 20 bytes, its line end included.
    out += b"xref\n0 %d\n0000000000 65535 f \n" % (len(objects) + 1)
    for offset in offsets:
        out += b"%010d 00000 n \n" % offset
    out += b"trailer\n<< /Size %d /Root 1 0 R /Info 6 0 R >>\n" % (len(objects) + 1)
    out += b"startxref\n%d\n%%%%EOF\n" % xref
    return bytes(out)


def main(folder):
    folder.mkdir(parents=True, exist_ok=True)
    for name, (title, lines) in DOCUMENTS.items():
        (folder / name).write_bytes(pdf(title, lines))


if __name__ == "__main__":
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    main(Path(sys.argv[1]))
