// An image widget showing one sprite.
#pragma once

class CUIImage {
public:
    explicit CUIImage(int spriteId);
    virtual ~CUIImage() = default;

    void SetColor(float r, float g, float b, float a);
    void SetSize(float width, float height);
    void SetPosition(float x, float y);
    virtual void Draw(float offsetX, float offsetY);

    int GetSpriteId() const { return mSpriteId; }
    float GetX() const { return mX; }
    float GetY() const { return mY; }
    float GetWidth() const { return mWidth; }
    float GetHeight() const { return mHeight; }
    float GetAlpha() const { return mColor[3]; }

private:
    int mSpriteId;
    float mColor[4] = {1, 1, 1, 1};
    float mX = 0, mY = 0, mWidth = 0, mHeight = 0;
};
