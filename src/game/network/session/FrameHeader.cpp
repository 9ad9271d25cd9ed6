#include "game/network/session/FrameHeader.h"

namespace Game {

FrameHeader FrameHeader::Read(IBufferReader& reader) {
    FrameHeader header;
    header.msgID = reader.ReadInt();
    reader.Seek(kCompressFlagOffset);
    header.compressed = reader.ReadByte() == 1;
    reader.Seek(kReceiveIdOffset);
    header.receiveID = reader.ReadByte();
    reader.Seek(kBodyLengthOffset);
    header.bodyLength = reader.ReadInt();
    return header;
}

} // namespace Game
