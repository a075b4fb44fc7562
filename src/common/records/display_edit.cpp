#include "common/records/display_edit.h"

namespace tb {

namespace {

// The edited value with every digit, before it is fitted into the field.
std::string edited_body(Amount value, const NumberEdit& edit) {
  std::string body;
  if (value != 0 || edit.zero_shows_digit) {
    std::uint64_t magnitude = value < 0 ? 0 - static_cast<std::uint64_t>(value) : value;
    std::string digits = std::to_string(magnitude);
    if (edit.decimals > 0) {
      if (int(digits.size()) <= edit.decimals) digits.insert(0, edit.decimals + 1 - digits.size(), '0');
      std::string fraction = digits.substr(digits.size() - edit.decimals);
      digits.resize(digits.size() - edit.decimals);
      body = "." + fraction;
    }
    for (int shown = 0; !digits.empty(); ++shown) {
      if (edit.thousands && shown > 0 && shown % 3 == 0) body.insert(0, 1, ',');
      body.insert(0, 1, digits.back());
      digits.pop_back();
    }
    if (edit.is_signed) body.insert(0, 1, value < 0 ? '-' : ' ');
  }
  return body;
}

}  // namespace

std::string edit_number(Amount value, const NumberEdit& edit) {
  std::string body = edited_body(value, edit);
  if (int(body.size()) >= edit.width) return body.substr(body.size() - edit.width);
  return std::string(edit.width - body.size(), ' ') + body;
}

PlacedFigure place_figure(Amount value, const NumberEdit& edit, int col) {
  std::string body = edited_body(value, edit);
  // A long negative figure still shows its sign: the blank before the first digit is kept
  // only where the field has room for it.
  if (int(body.size()) > edit.width && body.front() == ' ') body.erase(0, 1);
  if (int(body.size()) <= edit.width) return {col, std::string(edit.width - body.size(), ' ') + body};
  return {col - (int(body.size()) - edit.width), body};
}

std::string edited_date(std::string_view yymmdd) {
  std::string date(yymmdd.substr(0, 6));
  date.resize(6, ' ');
  return date.substr(0, 2) + "/" + date.substr(2, 2) + "/" + date.substr(4, 2);
}

}  // namespace tb
