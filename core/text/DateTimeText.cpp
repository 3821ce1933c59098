/*
 * Formats the fields with snprintf as zero-padded numbers, so texts with four-digit years sort by
 * time.
 */
#include "core/text/DateTimeText.h"

#include <cstdio>

std::string DateTimeText(engine::DateTime time) {
  char text[32];
  std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d:%02d:%02d", time.Year(), time.Month(), time.Day(), time.Hour(),
                time.Minute(), time.Second());
  return text;
}
