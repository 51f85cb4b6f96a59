#pragma once

// The values of each record in a node's payload block, in file order.

#include "data/records.h"
#include "data/stream_values.h"

namespace data {

void WritePayload(const TPersonNodeData &record, ValueWriter &out);
void WritePayload(const TObjectNodeData &record, ValueWriter &out);
void WritePayload(const TStateRecord &record, ValueWriter &out);

// Fills every field of the record.
void ReadPayload(TPersonNodeData &record, ValueReader &in);
void ReadPayload(TObjectNodeData &record, ValueReader &in);
void ReadPayload(TStateRecord &record, ValueReader &in);

}  // namespace data
