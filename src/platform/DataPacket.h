#pragma once

#include "platform/Field.h"

#include <QByteArray>

#include <vector>

// The client-dataset file: an XML datapacket with the field metadata followed by the rows.
//
//   <?xml version="1.0" encoding="Shift_JIS" standalone="yes"?>
//   <DATAPACKET Version="2.0"><METADATA><FIELDS><FIELD attrname="code" fieldtype="i4"/>...
//   </FIELDS><PARAMS/></METADATA><ROWDATA>
//   <ROW code="10503" mei="..." tan="1200"/>
//   </ROWDATA></DATAPACKET>
//
// Field types: "i4" Integer; "string" with WIDTH (bytes) String; "r8" Float; "r8" with
// SUBTYPE="Money" Currency; "bin.hex" with SUBTYPE="Binary" or "Graphics" Blob. A null value is an
// absent attribute. Values: integers in decimal, Currency as its exact decimal text, Float as the
// shortest text that reads back as the same double ("0.05", "1E20"), blobs in base64.
struct DataPacket {
    std::vector<FieldDef> fields;
    std::vector<std::vector<FieldValue>> rows; // one value per field, in field order

    // Reads a whole packet, validating every field and value; throws DatabaseError saying what
    // and where for a damaged or truncated packet, an unknown field type, or a value that does
    // not convert. Text is read as UTF-8 when declared so (or marked by a byte-order mark), else
    // as code page 932, declared ("Shift_JIS", "windows-31j", ...) or not. A text longer than
    // its field's width is cut to it, as a field cuts what is written into it.
    static DataPacket Read(const QByteArray& bytes);

    // Writes the fields that are not calculated, in order, and the rows in the order given, in
    // code page 932 with CR LF after the declaration and after every row. A character that code
    // page 932 lacks is written as a character reference; a control character other than tab,
    // CR and LF (which XML cannot hold) throws DatabaseError.
    static QByteArray Write(const std::vector<FieldDef>& fields,
                            const std::vector<std::vector<FieldValue>>& rows);

    // The code of the first character of the text that Write refuses as a control character, or
    // -1 when it has none: a tab and line breaks are written, as references.
    static int FirstControlCharacter(const QString& text);
};
