// The seven files of an office, in the order they are numbered.
#pragma once

#include <array>
#include <string_view>

#include "common/records/cust_record.h"
#include "common/records/file_kind.h"
#include "common/records/journal_record.h"
#include "common/records/line_record.h"
#include "common/records/small_records.h"

namespace tb {

inline constexpr std::array<const FileKind*, kOfficeFileCount> kOfficeFiles{
    &kLineFileKind,    &kCustFileKind,     &kScoreFileKind,   &kNetFileKind,
    &kPitcherFileKind, &kListingFileKind,  &kJournalFileKind,
};

// The file of that name ("LINEFILE"), or nothing.
const FileKind* find_file_kind(std::string_view name);

}  // namespace tb
