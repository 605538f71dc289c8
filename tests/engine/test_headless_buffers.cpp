// The headless engine's hardware buffers.  Software skinning poses a figure
// in temporary copies of its mesh's vertex buffers, which the buffer manager
// keeps between frames in a pool keyed by the source buffer.  A room's end
// unloads its meshes; the next room's buffers are then often made at the
// addresses the old ones had.
#include "Application.h"

#include <OgreHardwareBufferManager.h>

#include <gtest/gtest.h>

#include <memory>

namespace
{
struct Licensee : Ogre::HardwareBufferLicensee
{
    void licenseExpired(Ogre::HardwareBuffer*) override {}
};

Ogre::HardwareVertexBufferSharedPtr vertexBuffer(size_t vertices)
{
    return Ogre::HardwareBufferManager::getSingleton().createVertexBuffer(
        12, vertices, Ogre::HardwareBuffer::HBU_STATIC_WRITE_ONLY, true);
}

TEST(HeadlessBuffers, ABufferThatGoesTakesItsSkinningCopiesAlong)
{
    ASSERT_TRUE(gApp.setupHeadless());
    Ogre::HardwareBufferManager& buffers = Ogre::HardwareBufferManager::getSingleton();
    Licensee licensee;

    // A figure of the room that ends: its copy goes back to the pool, then
    // its mesh is unloaded.
    Ogre::HardwareVertexBufferSharedPtr small = vertexBuffer(4);
    Ogre::HardwareVertexBufferSharedPtr copy =
        buffers.allocateVertexBufferCopy(small, Ogre::HardwareBufferManager::BLT_MANUAL_RELEASE, &licensee);
    const std::weak_ptr<Ogre::HardwareVertexBuffer> pooled = copy;
    buffers.releaseVertexBufferCopy(copy);
    copy.reset();
    small.reset();
    EXPECT_TRUE(pooled.expired()) << "the pool keeps a copy of a buffer that is gone";

    // A larger figure of the next room, whose buffer is made right after
    // (where the old one was, as a rule): its copy holds all its vertices.
    Ogre::HardwareVertexBufferSharedPtr large = vertexBuffer(400);
    Ogre::HardwareVertexBufferSharedPtr largeCopy =
        buffers.allocateVertexBufferCopy(large, Ogre::HardwareBufferManager::BLT_MANUAL_RELEASE, &licensee);
    EXPECT_EQ(largeCopy->getNumVertices(), 400u);
    EXPECT_EQ(largeCopy->getSizeInBytes(), large->getSizeInBytes());
    buffers.releaseVertexBufferCopy(largeCopy);
}
} // namespace
