#pragma once

// The values of each record in a node's payload block, in file order.

#include "core/format/stream_values.h"
#include "core/model/records.h"

namespace data {

void WritePayload(const TPersonNodeData &record, ValueWriter &out);
void WritePayload(const TObjectNodeData &record, ValueWriter &out);
void WritePayload(const TStateRecord &record, ValueWriter &out);

// How many bytes WritePayload writes for the record.
std::size_t PayloadSize(const TPersonNodeData &record);
std::size_t PayloadSize(const TObjectNodeData &record);
std::size_t PayloadSize(const TStateRecord &record);

// Fills every field of the record.
void ReadPayload(TPersonNodeData &record, ValueReader &in);
void ReadPayload(TObjectNodeData &record, ValueReader &in);
void ReadPayload(TStateRecord &record, ValueReader &in);

}  // namespace data
