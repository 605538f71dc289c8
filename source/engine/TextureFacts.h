// What a texture's texels say (one colour, the span of its unclear texels),
// worked out once a texture and again once it is loaded anew: reading a
// texture back from the renderer costs far more than the frame that asks.
#pragma once

#include <OgreException.h>
#include <OgreTexture.h>

#include <map>

/// A picture loaded from a file, which nothing draws into or writes anew:
/// what its texels say holds until it is loaded again.
inline bool pictureFromAFile(const Ogre::Texture& texture)
{
    return texture.isLoaded() && !texture.isManuallyLoaded() &&
           !(texture.getUsage() & (Ogre::TU_RENDERTARGET | Ogre::TU_DYNAMIC));
}

template <typename Fact>
class TextureFacts
{
public:
    /// The fact read by `read` (a callable taking the texture, which may
    /// throw an Ogre::Exception: the fact is then Fact{}), kept under the
    /// texture's name while the same texture stays loaded as it was.
    template <typename Read>
    const Fact& of(const Ogre::TexturePtr& texture, Read read)
    {
        Entry& entry = mKept[texture->getName()];
        if (entry.at != texture.get() || entry.state != texture->getStateCount())
        {
            entry = Entry();
            entry.at = texture.get();
            entry.state = texture->getStateCount();
            try
            {
                entry.fact = read(*texture);
            }
            catch (const Ogre::Exception&)
            {
                entry.fact = Fact();
            }
        }
        return entry.fact;
    }

private:
    struct Entry
    {
        const Ogre::Texture* at = nullptr;
        size_t state = 0;
        Fact fact{};
    };
    std::map<Ogre::String, Entry> mKept;
};
